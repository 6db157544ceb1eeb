// The batch window's saved formats: "batchsaveformat.ini" (the chosen output format of each mode)
// and, after a line "%%", "lastsaveformat.ini" (the remembered folder and format). Whatever they
// hold, the window chooses a format its list has.
#include "fuzz/harness.h"

#include "platform/userfolder.h"
#include "services/dialogmemory.h"
#include "tools/batch/batchwindow.h"

#include <QComboBox>
#include <QFile>

namespace
{
HDRBatchWindow& Window()
{
    // One window serves every input and is never deleted, so no destructor runs at exit; its state
    // carries over between inputs.
    static HDRBatchWindow* const window = new HDRBatchWindow;
    return *window;
}

// Writes to the per-user folder, not to the scratch folder of FuzzWrite. Truncating drops the
// previous input's bytes; a failed open or short write aborts.
void WriteUserFile(const QString& name, const QByteArray& bytes)
{
    QFile file(Platform::UserFolder() + QLatin1Char('/') + name);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        FuzzCheck(false, "a settings file is written");
}
} // namespace

void FuzzPrepare()
{
    Window();
}

std::vector<QByteArray> FuzzSeeds()
{
    return {"[General]\nsaveformat_pp=3\nsaveformat_fusion=2\n\n%%\n[General]\nlastDialogPath=/home/u/out\n"
            "lastSavedFormat=2\n",
            "[General]\nsaveformat_pp=nan\nsaveformat_fusion=-1\n"};
}

void FuzzOne(const QByteArray& input)
{
    const qsizetype split = input.indexOf("\n%%\n");
    WriteUserFile(QStringLiteral("batchsaveformat.ini"), split < 0 ? input : input.left(split));
    // The 4 skips the separator's bytes. Without a separator this file is written empty, so
    // nothing from the previous input stays in it.
    WriteUserFile(QStringLiteral("lastsaveformat.ini"), split < 0 ? QByteArray() : input.mid(split + 4));
    HDRBatchWindow& window = Window();
    for (const bool hdr32 : {false, true})
    {
        window.setHdr32Mode(hdr32);
        // Chosen by the same flag as the mode, so the index is measured against the matching list.
        const int count = hdr32 ? int(std::size(kBatchFormats32)) : int(std::size(kBatchFormats));
        const int index = window.readSaveFormats();
        FuzzCheck(index >= 0 && index < count, "the stored format is one of the mode's list");
        window.fillFormatCombo();
        // An empty extension has no leading dot and fails here too.
        FuzzCheck(window.outputExtension().startsWith(QLatin1Char('.')), "an output format is chosen");
    }
    // The results are dropped; the reading itself is what is exercised.
    GetLastSaveFormatValue(QStringLiteral("lastDialogPath"));
    GetLastSaveFormatValue(QStringLiteral("lastSavedFormat"));
}
