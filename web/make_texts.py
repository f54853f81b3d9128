#!/usr/bin/env python3
"""Writes the page's texts as a script: the program's string table (res/strings.cpp) and the
prompts of its commands' rows (app/commands.h) by identifier, and the translations of the Qt .ts
files (res/translations) by language, context and source text (a text with a count "%n" as the
list of its plural forms), so the page shows the same texts as the window in the browser's
language.

Usage: make_texts.py TOP OUT.js"""
import glob
import json
import os
import re
import sys
import xml.etree.ElementTree as ElementTree

# {ID, "text"} or {ID, AFX_TEXT("Context", "text")}, the text perhaps in several literals.
ENTRY = re.compile(r'\{\s*(\w+)\s*,\s*(?:AFX_TEXT(?:_N)?\(\s*"[^"]*"\s*,\s*)?'
                   r'((?:"(?:[^"\\]|\\.)*"\s*)+)\)?\s*\}')
# A command's row: {.nID = ID, ... .lpszPrompt = AFX_TEXT("StringTable", "text")...}; the ID of
# a radio item of the rules of moves or of the algorithms is made from its enumerator,
# MovesCommand(MoveRule::Four), and keyed so, written without spaces.
ROW = re.compile(r'\.nID\s*=\s*(\w+(?:\(\s*\w+::\w+\s*\))?)\s*,[^{}]*?\.lpszPrompt\s*=\s*'
                 r'AFX_TEXT\(\s*"StringTable"\s*,\s*((?:"(?:[^"\\]|\\.)*"\s*)+)\)')
PART = re.compile(r'"((?:[^"\\]|\\.)*)"')


ESCAPES = {'n': '\n', 't': '\t', '"': '"', '\\': '\\'}


def unescape(text):
    return re.sub(r'\\(.)', lambda m: ESCAPES.get(m.group(1), m.group(1)), text)


def read(top, *path):
    with open(os.path.join(top, *path), encoding='utf-8') as f:
        return f.read()


def string_table(top):
    table = {}
    for pattern, path in ((ENTRY, ('res', 'strings.cpp')), (ROW, ('app', 'commands.h'))):
        for name, parts in pattern.findall(read(top, *path)):
            table[re.sub(r'\s', '', name)] = ''.join(unescape(p) for p in PART.findall(parts))
    return table


def translations(top):
    languages = {}
    for path in sorted(glob.glob(os.path.join(top, 'res', 'translations', '*.ts'))):
        root = ElementTree.parse(path).getroot()
        language = (root.get('language') or '').split('_')[0]
        if not language:
            continue
        contexts = languages.setdefault(language, {})
        for context in root.iter('context'):
            table = contexts.setdefault(context.findtext('name') or '', {})
            for message in context.iter('message'):
                source = message.findtext('source')
                translation = message.find('translation')
                if source is None or translation is None or translation.get('type') in (
                        'unfinished', 'obsolete', 'vanished'):
                    continue
                # A text with a count has a form for each plural form of the language.
                forms = [form.text or '' for form in translation.iter('numerusform')]
                if forms and all(forms):
                    table[source] = forms
                elif not forms and translation.text:
                    table[source] = translation.text
    return languages


def main():
    top, out = sys.argv[1], sys.argv[2]
    text = ('// Made by make_texts.py from the string table, the commands and the translations.\n'
            'const KORVEL_STRINGS = ' + json.dumps(string_table(top), ensure_ascii=False) +
            ';\nconst KORVEL_TRANSLATIONS = ' +
            json.dumps(translations(top), ensure_ascii=False) + ';\n')
    with open(out, 'w', encoding='utf-8') as f:
        f.write(text)


if __name__ == '__main__':
    main()
