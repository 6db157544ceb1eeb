#include "services/argumenttext.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonValue>
#include <QProcess>

QString JoinArgumentText(const QStringList& arguments)
{
    return QString::fromUtf8(
        QJsonDocument(QJsonArray::fromStringList(arguments)).toJson(QJsonDocument::Compact));
}

QStringList SplitArgumentText(const QString& text)
{
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(text.toUtf8(), &error);
    if (error.error != QJsonParseError::NoError || !document.isArray()) return QProcess::splitCommand(text);
    QStringList arguments;
    for (const QJsonValue& value : document.array())
        arguments << value.toString();
    return arguments;
}
