#!/usr/bin/env python3
"""Fills the translations of resources/translations/vexora_*.ts from the tables beside this file.

Workflow after changing texts in the code:
    cmake --build build --target vx_translations_update   # lupdate: new texts in, stale ones out
    python3 tools/translations/apply.py                   # translations from en.py and fr.py
The second step lists every text neither table knows (context, then source) and fails. Add
those to TEXTS in en.py and fr.py (or to IN_CONTEXT where one context needs another wording),
then run it again until it reports nothing missing. Keep %1, %n, %d, HTML and the & of
accelerators as they stand in the source. vexora_de.ts needs no table: the German sources are
their own translation. apply.py --check only reports.
"""
import html
import importlib.util
import pathlib
import re
import sys

HERE = pathlib.Path(__file__).resolve().parent
FOLDER = HERE.parent.parent / "resources" / "translations"
VERSION_FILE = HERE.parent.parent / "common" / "version.h"

CONTEXT = re.compile(r"<context>\s*<name>(.*?)</name>(.*?)</context>", re.S)
MESSAGE = re.compile(
    r'(?P<head><message(?P<numerus> numerus="yes")?>\s*<source>(?P<source>.*?)</source>\s*)'
    r'<translation(?P<type> type="[a-z]+")?>(?P<body>.*?)</translation>', re.S)
NUMERUS = re.compile(r"<numerusform>(.*?)</numerusform>", re.S)


def unescape(text):
    return html.unescape(text)


def escape(text):
    return (text.replace("&", "&amp;").replace("<", "&lt;").replace(">", "&gt;")
            .replace("'", "&apos;").replace('"', "&quot;"))


def load_table(language):
    path = HERE / f"{language}.py"
    spec = importlib.util.spec_from_file_location(language, path)
    module = importlib.util.module_from_spec(spec)
    spec.loader.exec_module(module)
    return module


def translation_version():
    # The file is listed only when it is made for the program's major and minor version.
    text = VERSION_FILE.read_text(encoding="utf-8")
    major = re.search(r"#define VX_VERSION_MAJOR (\d+)", text).group(1)
    minor = re.search(r"#define VX_VERSION_MINOR (\d+)", text).group(1)
    return f"version{major}.{minor}"


def placeholders(text):
    return sorted(re.findall(r"%(?:\d+|n|d|s|ls|L\d)", text))


def fill(language, table, check):
    path = FOLDER / f"vexora_{language}.ts"
    text = path.read_text(encoding="utf-8")
    missing, wrong = [], []
    own = {"languageVersion": translation_version()}
    own.update(table.LANGUAGE if table is not None else {"languageName": "Deutsch", "languageLocale": "de_DE"})

    def one_context(context_match):
        context = unescape(context_match.group(1))

        def one_message(m):
            source = unescape(m.group("source"))
            if context == "QTranslator":
                wanted = own.get(source)
            elif table is None:
                wanted = source
            else:
                wanted = table.IN_CONTEXT.get((context, source), table.TEXTS.get(source))
            if wanted is None:
                if m.group("type") or not m.group("body").strip():
                    missing.append((context, source))
                return m.group(0)
            if context != "QTranslator" and placeholders(wanted) != placeholders(source):
                wrong.append((context, source, wanted))
            if m.group("numerus"):
                forms = wanted if isinstance(wanted, (list, tuple)) else [wanted, wanted]
                body = "".join(f"\n            <numerusform>{escape(f)}</numerusform>" for f in forms) + "\n        "
            else:
                body = escape(wanted)
            return f'{m.group("head")}<translation>{body}</translation>'

        body = MESSAGE.sub(one_message, context_match.group(2))
        return f"<context>\n    <name>{context_match.group(1)}</name>{body}</context>"

    result = CONTEXT.sub(one_context, text)
    if not check and result != text:
        path.write_text(result, encoding="utf-8")
    for context, source in missing:
        print(f"{path.name}: no translation: [{context}] {source!r}")
    for context, source, wanted in wrong:
        print(f"{path.name}: placeholders differ: [{context}] {source!r} -> {wanted!r}")
    return not missing and not wrong


def main():
    check = "--check" in sys.argv[1:]
    good = fill("de", None, check)
    for language in ("en", "fr"):
        good = fill(language, load_table(language), check) and good
    return 0 if good else 1


if __name__ == "__main__":
    sys.exit(main())
