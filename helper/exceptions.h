#pragma once

#include <QString>

#include <exception>
#include <functional>

namespace Helper
{
// An argument outside its valid range (an image buffer of width or height 0 or below).
class CExceptionInvalidParameter : public std::exception
{
public:
    const char* what() const noexcept override;
};

// Two images that must have the same size do not.
class CExceptionInvalidImageMetric : public std::exception
{
public:
    const char* what() const noexcept override;
};

// A parallel save or load of pixel data failed or its lists do not match.
class CExceptionIOFailure : public std::exception
{
public:
    const char* what() const noexcept override;
};
} // namespace Helper

// The box that shows a critical error; the application installs the real message box at start-up and
// tests install their own. Returns the one it replaces.
using CriticalErrorPresenter = std::function<void(const QString& title, const QString& message)>;
CriticalErrorPresenter SetCriticalErrorPresenter(CriticalErrorPresenter presenter);

// "A system error has occurred: <what>." (never translated).
QString CriticalErrorMessage(const std::exception& error);

// Shows the critical-error box for a caught exception, titled "Critical Error", with one OK button.
// Without an installed box the message goes to the error stream.
void ShowCriticalError(const std::exception& error);
