#pragma once

// One harness per reader of outside input. A harness defines FuzzSeeds and FuzzOne; harness_main.cpp
// turns it into a libFuzzer target (-DVELORIN_FUZZ=ON with clang) or, in the normal build, into a
// program that runs it over its seeds and the reproducers of faults once found.

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <vector>

class HDRMainWindow;
struct FIBITMAP;

// Inputs made by the program's own writers: the starting corpus.
std::vector<QByteArray> FuzzSeeds();
// Reads one input as the program reads such a file, and checks what must hold for any input.
void FuzzOne(const QByteArray& input);
// Inputs too large to keep as files or to start a corpus with (a fuzzer's inputs stay small), made
// at run time: the runner over the seeds reads them after the seeds, --write-seeds leaves them
// out. A harness need not define it.
std::vector<QByteArray> FuzzLargeInputs();
// Work done once before the first input, outside the fuzzer's time limit for one input: a harness
// that reads through the main window makes the window here. A harness need not define it.
void FuzzPrepare();

// A scratch folder of this process, with a trailing slash; FuzzOne may leave files in it.
QString FuzzFolder();
// Writes bytes to a file of the scratch folder and returns its path.
QString FuzzWrite(const QString& name, const QByteArray& bytes);
QByteArray FuzzRead(const QString& path);
// The file FreeImage writes of `bitmap` in `format` (empty when it writes none); the bitmap is unloaded.
QByteArray FuzzSavedAndUnloaded(FIBITMAP* bitmap, int format, int flags);
// A property every input must keep; a broken one aborts, which the fuzzer reports as a finding.
void FuzzCheck(bool holds, const char* what);

// The program's main window, made on first use and kept to the end of the process (like the
// application it belongs to); its progress window and automatic save question are off, and every
// modal dialog is answered at once as closed.
HDRMainWindow& FuzzMainWindow();

// The size of the small photo of FuzzSaveSmallProject.
constexpr int kFuzzPhotoWidth = 24;
constexpr int kFuzzPhotoHeight = 16;
// Gives the main window a series of one small exposure (its correction map holding `correction`),
// saves it as the project `name`.velorinProject of the scratch folder, resets the window's project
// and returns the data folder the program wrote beside the project file.
QString FuzzSaveSmallProject(const QString& name, std::int16_t correction);
// Copies every file below `from` to the same place below `to`, which is emptied first.
void FuzzCopyFolder(const QString& from, const QString& to);
