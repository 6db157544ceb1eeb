/*
 * Measures steps against one stored start time that is reset after every line, so times do not
 * accumulate.
 */
#include "docks/docksupport.h"

#include "engine/core/math.h"

#include <iostream>

StepLog::StepLog()
{
    restart();
}

void StepLog::restart()
{
    m_start = MP_GetTimerCount();
}

void StepLog::step(const QString& text)
{
    std::cout << " " << static_cast<long long>(MP_GetElapsedMs(m_start)) << " ms - " << text.toStdString()
              << std::endl;
    restart();
}
