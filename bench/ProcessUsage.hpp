// CPU time and memory of a running process and of each of its threads, read from /proc.
#pragma once

#include <QString>
#include <QStringList>

#include <map>

namespace Bench
{
    struct ThreadTime
    {
        QString name;
        double  seconds = 0;  // user and system time used so far
    };

    struct ProcessSample
    {
        double                    seconds = 0;  // user and system time of the whole process
        std::map<int, ThreadTime> threads;      // by thread id
        bool                      valid = false;
    };

    ProcessSample sampleProcess(qint64 pid);
    // Resident memory now and its peak over the process's life (VmRSS, VmHWM), in MiB.
    double residentMiB(qint64 pid);
    double peakResidentMiB(qint64 pid);

    // CPU use between two samples taken `wallSeconds` apart.
    struct Usage
    {
        double                         processPercent = 0;  // of one core
        std::map<int, double>          threadPercent;       // by thread id
        std::map<int, QString>         threadName;
    };
    Usage usageBetween(const ProcessSample& before, const ProcessSample& after, double wallSeconds);
    // "name ×count 12.3 %" for the busiest kinds of thread (a name less its trailing number),
    // most first.
    QStringList busiestThreads(const Usage& usage, int count);
}
