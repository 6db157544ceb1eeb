/*
 * Supplies the exception texts and routes a caught exception to the installed presenter, or to the
 * error stream when there is none. The presenter is one process-wide function, read and replaced
 * without a lock.
 */
#include "helper/exceptions.h"

#include <iostream>

namespace Helper
{
const char* CExceptionInvalidParameter::what() const noexcept
{
    return "Invalid parameter detected";
}

const char* CExceptionInvalidImageMetric::what() const noexcept
{
    return "Invalid image metric detected";
}

const char* CExceptionIOFailure::what() const noexcept
{
    return "Failure during IO process detected";
}
} // namespace Helper

namespace
{
// Being local to the function, the presenter is constructed on first use, so it can be installed
// or called even during the initialisation of other static objects.
CriticalErrorPresenter& Presenter()
{
    static CriticalErrorPresenter presenter;
    return presenter;
}
} // namespace

CriticalErrorPresenter SetCriticalErrorPresenter(CriticalErrorPresenter presenter)
{
    CriticalErrorPresenter previous = std::move(Presenter());
    Presenter() = std::move(presenter);
    return previous;
}

QString CriticalErrorMessage(const std::exception& error)
{
    return QStringLiteral("A system error has occurred: %1.").arg(QString::fromLatin1(error.what()));
}

void ShowCriticalError(const std::exception& error)
{
    const QString title = QStringLiteral("Critical Error");
    const QString message = CriticalErrorMessage(error);
    if (Presenter())
        Presenter()(title, message);
    else
        std::cerr << title.toStdString() << ": " << message.toStdString() << std::endl;
}
