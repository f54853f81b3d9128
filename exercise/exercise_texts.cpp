/*
 * Turns the state of an exercise session into text identifiers with the numbers they show, leaving
 * the wording to the caller. The functions only read the session or its score; what a face has
 * already been told lives in the ExerciseTold it passes in. ExerciseNews compares that record with
 * the session and builds its lines from the verdict, question and summary functions.
 */
#include "exercise/exercise_texts.h"

namespace {

// Indexed by the same number as KindScore::misses, so the order here must follow that array. An
// entry left out would still compile and become value 0, QuestionNextWave.
constexpr ExerciseText MISS_TEXTS[MISS_KINDS] = {
    ExerciseText::MissDiagonal,
    ExerciseText::MissBehindCorner,
    ExerciseText::MissLastWave,
    ExerciseText::MissOffByOne,
};

ExerciseLine TraceVerdictLine(const TraceGrade& grade) {
    switch (grade.verdict) {
        case TraceVerdict::Right:
            return {ExerciseText::NumberRight, {grade.wave}};
        case TraceVerdict::NotNeighbour:
            return {ExerciseText::TraceNotNeighbour, {}};
        case TraceVerdict::CornerClosed:
            return {ExerciseText::TraceCornerClosed, {}};
        case TraceVerdict::Wall:
            return {ExerciseText::TraceWall, {}};
        case TraceVerdict::WrongWave:
            // Leaves the switch for the return below, which also gives the function a result after
            // every path.
            break;
    }
    return {ExerciseText::TraceWrongWave, {grade.wave, grade.needed}};
}

}  // namespace

std::vector<ExerciseLine> QuestionLines(const ExerciseSession& session) {
    // Tested before the state, so that a session without questions says so even if it counts as
    // finished.
    if (session.QuestionCount() == 0) {
        return {{ExerciseText::NoQuestion, {}}};
    }
    std::vector<ExerciseLine> lines;
    if (session.State() == ExerciseState::Finished) {
        return lines;
    }
    lines.push_back(
        {ExerciseText::QuestionOf, {session.QuestionIndex() + 1, session.QuestionCount()}});
    switch (session.Kind()) {
        case ExerciseKind::NextWave:
            lines.push_back({ExerciseText::QuestionNextWave, {session.AskedWaves() + 1}});
            break;
        case ExerciseKind::NumberCell:
            lines.push_back({ExerciseText::QuestionNumber,
                             {int(session.AskedCell().x), int(session.AskedCell().y)}});
            break;
        case ExerciseKind::TraceBack:
            // The trace holds the start point too, so its size is already the number of the step
            // to take: with the start alone it is step 1. The start's own wave number is the
            // path's length.
            lines.push_back(
                {ExerciseText::QuestionTrace,
                 {int(session.Trace().size()), session.Field().At(session.Map().start)}});
            break;
        case ExerciseKind::PathLength:
            lines.push_back({ExerciseText::QuestionLength, {}});
            break;
    }
    return lines;
}

std::vector<ExerciseLine> VerdictLines(const ExerciseSession& session) {
    const ExerciseAnswer* answer = session.LastAnswer();
    // Once the session moves on, the last answer belongs to an earlier question and gives no
    // verdict.
    if (answer == nullptr || session.State() == ExerciseState::Finished ||
        answer->question != session.QuestionIndex()) {
        return {};
    }
    switch (answer->kind) {
        case ExerciseKind::NextWave:
            if (answer->right) {
                return {{ExerciseText::WaveRight, {answer->truth}}};
            }
            return {{ExerciseText::WaveWrong,
                     {answer->truth, int(answer->wave.right.size()),
                      int(answer->wave.missed.size()), int(answer->wave.wrong.size())}}};
        case ExerciseKind::NumberCell:
            return {{answer->right ? ExerciseText::NumberRight : ExerciseText::NumberWrong,
                     {answer->truth}}};
        case ExerciseKind::TraceBack:
            // In the Shown state the path is complete, and its steps are one fewer than its cells;
            // before that the verdict is on the latest cell.
            if (session.State() == ExerciseState::Shown) {
                return {{ExerciseText::TraceDone, {int(session.Trace().size()) - 1}}};
            }
            return {TraceVerdictLine(answer->trace)};
        case ExerciseKind::PathLength:
            // A negative truth means that no path exists, so there is no length to show.
            if (answer->truth < 0) {
                return {{answer->right ? ExerciseText::LengthRightNoPath
                                       : ExerciseText::LengthWrongNoPath,
                         {}}};
            }
            return {{answer->right ? ExerciseText::LengthRight : ExerciseText::LengthWrong,
                     {answer->truth}}};
    }
    return {};
}

std::vector<ExerciseLine> ScoreLines(const ExerciseSession& session) {
    const ExerciseScore& score = session.Score();
    return {{ExerciseText::Attempts, {session.Attempts()}},
            {ExerciseText::Score, {score.Right(), score.Answers()}}};
}

std::vector<ExerciseLine> SummaryLines(const ExerciseScore& score) {
    std::vector<ExerciseLine> lines;
    for (const ExerciseKind kind : EXERCISE_KINDS) {
        const KindScore& of = score.Of(kind);
        if (of.answers == 0) {
            continue;
        }
        lines.push_back({ExerciseText::SummaryKind, {of.right, of.answers}, -1, kind});
        for (int m = 0; m < MISS_KINDS; ++m) {
            if (const int missed = of.misses[size_t(m)]; missed > 0) {
                // The kind's answers go in as the plural count: 2 misses in 5 answers give numbers
                // {2} and count 5.
                lines.push_back({MISS_TEXTS[m], {missed}, of.answers, kind});
            }
        }
    }
    lines.push_back({ExerciseText::SummaryTotal, {score.Right(), score.Answers()}});
    return lines;
}

std::vector<ExerciseLine> ExerciseNews(const ExerciseSession& session, ExerciseTold& told) {
    std::vector<ExerciseLine> news;
    if (session.Answers().size() > told.nAnswers) {
        news = VerdictLines(session);
    }
    // The index starts at -1 in a fresh record, so the first call always tells the question.
    if (session.QuestionIndex() != told.nQuestion) {
        const std::vector<ExerciseLine> next =
            session.State() == ExerciseState::Finished && session.QuestionCount() > 0
                ? SummaryLines(session.Score())
                : QuestionLines(session);
        news.insert(news.end(), next.begin(), next.end());
    }
    // Recorded only after both comparisons, which need the old values.
    told = ExerciseTold{session.Answers().size(), session.QuestionIndex()};
    return news;
}
