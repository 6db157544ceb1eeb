#pragma once
// Sets the safety-query option the dialogs read for as long as it lives.
#include "gui/guiservices.h"

namespace TestSupport
{
class SafetyQueries : public GUI::IOptionsReader
{
public:
    explicit SafetyQueries(bool on) : m_on(on) { GUI::SetOptionsReader(this); }
    ~SafetyQueries() override { GUI::SetOptionsReader(nullptr); }
    bool SafetyQueriesEnabled() const override { return m_on; }

private:
    bool m_on;
};
} // namespace TestSupport
