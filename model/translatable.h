// Marks a text of the model that the user reads, for Qt's translation tools, without the model
// knowing Qt: the mark is the text itself. lupdate reads TRIAGON_TR_NOOP as QT_TRANSLATE_NOOP
// (translations/CMakeLists.txt says so), so the text goes into the catalogues under `context`;
// the user interface translates it where it shows it, with QCoreApplication::translate and the
// same context.
#pragma once

#define TRIAGON_TR_NOOP(context, text) text
// The same for a text with a count, "%n", whose forms the catalogues give by the number (lupdate
// reads it as QT_TRANSLATE_N_NOOP).
#define TRIAGON_TR_N_NOOP(context, text) text
