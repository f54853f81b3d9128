// The identifiers of the program's resources: the main frame's resources (menu, toolbar, keys,
// icon, document string), the dialogs and their controls, and the string table's texts. The
// program's own commands are in app/commands.h.
#pragma once

#include "platform/core/types.h"

constexpr UINT IDD_ABOUTBOX = 100;
constexpr UINT IDR_MAINFRAME = 128;
constexpr UINT IDD_SIZES = 130;
constexpr UINT IDD_DELAY = 135;
constexpr UINT IDD_MAZE = 140;
constexpr UINT IDD_RANDOM_WALLS = 141;
constexpr UINT IDD_EXPORT_SCALE = 142;
constexpr UINT IDD_COMPARE = 143;
constexpr UINT IDD_EXERCISE_SET = 144;
constexpr UINT IDD_EXPORT_ANIMATION = 145;

constexpr int IDC_MAP_WIDTH = 1000;
constexpr int IDC_MAP_HEIGHT = 1001;
constexpr int IDC_CELL_WIDTH = 1002;
constexpr int IDC_CELL_HEIGHT = 1003;
constexpr int IDC_BORDER = 1004;
constexpr int IDC_DELAY = 1006;
constexpr int IDC_SEED = 1010;
constexpr int IDC_DENSITY = 1011;
constexpr int IDC_SCALE = 1012;
constexpr int IDC_RANDOM_END = 1013;
constexpr int IDC_MAZE_ROUTES = 1014;
constexpr int IDC_COMPARE_ALGORITHM = 1015;
constexpr int IDC_TRACE = 1017;
constexpr int IDC_HOLD = 1018;

// The set of exercises: random walls or a maze, the kinds asked (one a kind, in ExerciseKind's
// order), how many questions, the rule of moves in force.
constexpr int IDC_EXERCISE_WALLS = 1020;
constexpr int IDC_EXERCISE_KIND_FIRST = 1021;
constexpr int IDC_EXERCISE_COUNT = 1025;
constexpr int IDC_EXERCISE_RULE = 1026;
// The exercise panel's controls: the number typed, "no path", the check, the results saved, the
// end.
constexpr int IDC_EXERCISE_ANSWER = 1030;
constexpr int IDC_EXERCISE_NO_PATH = 1031;
constexpr int IDC_EXERCISE_CHECK = 1032;
constexpr int IDC_EXERCISE_SAVE = 1033;
constexpr int IDC_EXERCISE_END = 1034;

// How a search run ended, for the status bar.
constexpr UINT IDS_RUN_FOUND = 200;
constexpr UINT IDS_RUN_NO_ROUTE = 201;
constexpr UINT IDS_RUN_LIMIT = 202;
constexpr UINT IDS_RUN_STOPPED = 203;
// What a run of another algorithm than Lee's cost: its name and the path's length, the cells
// labelled, the steps, the bends and the bits a cell; without a route; given up at its limit.
constexpr UINT IDS_RUN_COSTS = 205;
constexpr UINT IDS_RUN_COSTS_NO_ROUTE = 206;
constexpr UINT IDS_RUN_GAVE_UP = 207;
// The caption the map window writes over its top-left corner after each wave; %d: the wave.
constexpr UINT IDS_WAVE_CAPTION = 204;
// korvel's usage on the command line, and the line after a usage error that points to it.
constexpr UINT IDS_USAGE = 210;
constexpr UINT IDS_USAGE_HINT = 211;
// What a map generator made, with its seed.
constexpr UINT IDS_MAZE_MADE = 213;
constexpr UINT IDS_WALLS_MADE = 214;
// A generated map's message when its pitch had to change; %1 the message, %2 x %3 the pitch.
constexpr UINT IDS_PITCH_FITTED = 215;
// What the Maze dialog says a maze holds under the rule of moves: one route between any two
// cells, or one route of side moves that the diagonals cut at every turn.
constexpr UINT IDS_MAZE_ONE_ROUTE = 216;
constexpr UINT IDS_MAZE_CUTS_TURNS = 217;
// Screen readers hear it when a replay of a studied run reaches the end.
constexpr UINT IDS_REPLAY_ENDED = 265;
// What screen readers call the waves chart.
constexpr UINT IDS_WAVE_CHART = 266;
// The export dialogs: their titles and file types.
constexpr UINT IDS_EXPORT_PICTURE = 250;
constexpr UINT IDS_EXPORT_ANIMATION = 251;
constexpr UINT IDS_PNG_FILTER = 252;
constexpr UINT IDS_GIF_FILTER = 253;

// What the faces say of an exercise, in the order of ExerciseText (exercise/exercise_texts.h):
// IDS_EXERCISE_TEXTS + the text's value.
constexpr UINT IDS_EXERCISE_TEXTS = 400;
constexpr UINT IDS_EXERCISE_QUESTION_NEXT_WAVE = 400;
constexpr UINT IDS_EXERCISE_QUESTION_NUMBER = 401;
constexpr UINT IDS_EXERCISE_QUESTION_TRACE = 402;
constexpr UINT IDS_EXERCISE_QUESTION_LENGTH = 403;
constexpr UINT IDS_EXERCISE_WAVE_RIGHT = 404;
constexpr UINT IDS_EXERCISE_WAVE_WRONG = 405;
constexpr UINT IDS_EXERCISE_NUMBER_RIGHT = 406;
constexpr UINT IDS_EXERCISE_NUMBER_WRONG = 407;
constexpr UINT IDS_EXERCISE_TRACE_WRONG_WAVE = 408;
constexpr UINT IDS_EXERCISE_TRACE_NOT_NEIGHBOUR = 409;
constexpr UINT IDS_EXERCISE_TRACE_CORNER_CLOSED = 410;
constexpr UINT IDS_EXERCISE_TRACE_WALL = 411;
constexpr UINT IDS_EXERCISE_TRACE_DONE = 412;
constexpr UINT IDS_EXERCISE_LENGTH_RIGHT = 413;
constexpr UINT IDS_EXERCISE_LENGTH_RIGHT_NO_PATH = 414;
constexpr UINT IDS_EXERCISE_LENGTH_WRONG = 415;
constexpr UINT IDS_EXERCISE_LENGTH_WRONG_NO_PATH = 416;
constexpr UINT IDS_EXERCISE_QUESTION_OF = 417;
constexpr UINT IDS_EXERCISE_ATTEMPTS = 418;
constexpr UINT IDS_EXERCISE_SCORE = 419;
constexpr UINT IDS_EXERCISE_SUMMARY_KIND = 420;
constexpr UINT IDS_EXERCISE_MISS_DIAGONAL = 421;
constexpr UINT IDS_EXERCISE_MISS_BEHIND_CORNER = 422;
constexpr UINT IDS_EXERCISE_MISS_LAST_WAVE = 423;
constexpr UINT IDS_EXERCISE_MISS_OFF_BY_ONE = 424;
constexpr UINT IDS_EXERCISE_SUMMARY_TOTAL = 425;
constexpr UINT IDS_EXERCISE_NO_QUESTION = 426;
// The exercise panel's controls, its name, and the saving of the results.
constexpr UINT IDS_EXERCISE_PANEL = 440;
constexpr UINT IDS_EXERCISE_CHECK = 441;
constexpr UINT IDS_EXERCISE_NEXT = 442;
constexpr UINT IDS_EXERCISE_NO_PATH = 443;
constexpr UINT IDS_EXERCISE_ANSWER = 444;
constexpr UINT IDS_EXERCISE_SAVE = 445;
constexpr UINT IDS_EXERCISE_SAVE_TITLE = 446;
constexpr UINT IDS_JSON_FILTER = 447;
constexpr UINT IDS_EXERCISE_CLOSE = 448;
constexpr UINT IDS_EXERCISE_NOT_A_NUMBER = 449;
// The set dialog's line of the rule of moves in force; %1 its name.
constexpr UINT IDS_EXERCISE_SET_RULE = 450;
// The set dialog's message when no kind of question is ticked.
constexpr UINT IDS_EXERCISE_NO_KIND = 451;

// The help window's headings and texts.
constexpr UINT IDS_HELP_COMMANDS = 240;
constexpr UINT IDS_HELP_MAP_WINDOW_TITLE = 241;
constexpr UINT IDS_HELP_MAP_WINDOW = 242;
constexpr UINT IDS_HELP_WAVE_TITLE = 243;
// The help's page of the map window's keys.
constexpr UINT IDS_HELP_KEYS_TITLE = 267;
constexpr UINT IDS_HELP_KEYS = 268;
constexpr UINT IDS_HELP_WAVE = 244;
// The help's legend of the map's colours: its heading, its words, the head of the column of the
// default colours and a name for each kind of cell it shows.
constexpr UINT IDS_HELP_COLOURS_TITLE = 270;
constexpr UINT IDS_HELP_COLOURS = 271;
constexpr UINT IDS_HELP_COLOURS_DEFAULT = 272;
constexpr UINT IDS_HELP_COLOUR_END = 273;
constexpr UINT IDS_HELP_COLOUR_WAVES = 274;
constexpr UINT IDS_HELP_COLOUR_START = 275;
constexpr UINT IDS_HELP_COLOUR_FREE = 276;
constexpr UINT IDS_HELP_COLOUR_WALL = 277;
constexpr UINT IDS_HELP_COLOUR_PATH = 278;
constexpr UINT IDS_HELP_COLOUR_GAP = 279;
// The help's pages of the move rules and of the Lee family.
constexpr UINT IDS_HELP_RULES_TITLE = 281;
constexpr UINT IDS_HELP_RULES = 282;
constexpr UINT IDS_HELP_FAMILY_TITLE = 283;
constexpr UINT IDS_HELP_FAMILY = 284;
constexpr UINT IDS_HELP_EXERCISES_TITLE = 285;
constexpr UINT IDS_HELP_EXERCISES = 286;

// The study of a finished run: the step shown (the wave that reached the start point in words
// of its own) and why the back-trace took its cell.
constexpr UINT IDS_STEP_WAVE = 232;
constexpr UINT IDS_STEP_TRACE = 233;
constexpr UINT IDS_TRACE_WHY = 234;
constexpr UINT IDS_STEP_WAVE_MET = 235;
// A step of a run of another algorithm than Lee's, and the one that reached the start point.
constexpr UINT IDS_STEP_SEARCH = 236;
constexpr UINT IDS_STEP_SEARCH_MET = 237;
// The steps of the two runs of a comparison, each told short.
constexpr UINT IDS_STEP_PAIR = 238;
constexpr UINT IDS_STEP_SHORT_WAVE = 239;
constexpr UINT IDS_STEP_SHORT_SEARCH = 245;
constexpr UINT IDS_STEP_SHORT_TRACE = 246;
// The Compare dialog's first item: no second algorithm.
constexpr UINT IDS_COMPARE_NONE = 247;

// The pseudo-code of each search, a line a step of its run can point at.
constexpr UINT IDS_PSEUDO_CODE_LEE = 290;
constexpr UINT IDS_PSEUDO_CODE_BIDIRECTIONAL = 291;
constexpr UINT IDS_PSEUDO_CODE_HADLOCK = 292;
constexpr UINT IDS_PSEUDO_CODE_ASTAR = 293;
constexpr UINT IDS_PSEUDO_CODE_SOUKUP = 294;
constexpr UINT IDS_PSEUDO_CODE_MIKAMI = 295;
constexpr UINT IDS_PSEUDO_CODE_AKERS = 296;

// 300 and on: the status bar's panes, whose identifiers stand with their table
// (app/status_panes.h).
