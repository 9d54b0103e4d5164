/*
 * Reads /proc to measure a running process. sampleProcess takes the cumulative user-plus-system
 * seconds of the process and of each thread under /proc/PID/task. usageBetween turns two such
 * samples into percentages of one core over the wall time between them, and busiestThreads groups
 * those per-thread figures by name. residentMiB and peakResidentMiB read VmRSS and VmHWM from
 * /proc/PID/status. If the process's own stat can't be read, the sample stays invalid, with zero
 * seconds and no threads.
 */
#include "ProcessUsage.hpp"

#include <QDir>
#include <QFile>

#include <unistd.h>

#include <algorithm>
#include <vector>

namespace Bench
{
    namespace
    {
        QString readText(const QString& path)
        {
            QFile file(path);
            // A file that can't be opened, as when the process has exited, gives an empty string,
            // which parseStat rejects.
            return file.open(QIODevice::ReadOnly) ? QString::fromLatin1(file.readAll()) : QString();
        }

        // A stat line: "tid (name) state ..." with the user and system ticks as fields 14 and 15;
        // the name may itself hold spaces and parentheses, so the fields count from the last ')'.
        bool parseStat(const QString& line, QString& name, double& seconds)
        {
            const int open  = line.indexOf(QLatin1Char('('));
            const int close = line.lastIndexOf(QLatin1Char(')'));
            if (open < 0 || close < open)
                return false;
            name                     = line.mid(open + 1, close - open - 1);
            const QStringList fields = line.mid(close + 2).split(QLatin1Char(' '));
            // At least 13 fields past the name are needed so that index 12 exists.
            if (fields.size() < 13)
                return false;
            // Index 0 after ") " is field 3 (the state), so indices 11 and 12 are fields 14 and
            // 15; for example 250 + 50 ticks at 100 ticks per second gives 3.0 s.
            seconds = double(fields.at(11).toULongLong() + fields.at(12).toULongLong()) / double(sysconf(_SC_CLK_TCK));
            return true;
        }

        double statusKiB(qint64 pid, const QString& key)
        {
            for (const QString& line : readText(QStringLiteral("/proc/%1/status").arg(pid)).split(QLatin1Char('\n')))
            {
                if (line.startsWith(key + QLatin1Char(':')))
                    return line.mid(key.size() + 1).trimmed().section(QLatin1Char(' '), 0, 0).toDouble();
            }
            return 0;
        }
    }

    ProcessSample sampleProcess(qint64 pid)
    {
        ProcessSample sample;
        QString       name;
        if (!parseStat(readText(QStringLiteral("/proc/%1/stat").arg(pid)), name, sample.seconds))
            return sample;
        const QDir tasks(QStringLiteral("/proc/%1/task").arg(pid));
        for (const QString& tid : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot))
        {
            ThreadTime thread;
            // A thread that exits between the listing and the read is left out.
            if (parseStat(readText(tasks.filePath(tid) + QStringLiteral("/stat")), thread.name, thread.seconds))
                sample.threads[tid.toInt()] = thread;
        }
        sample.valid = true;
        return sample;
    }

    double residentMiB(qint64 pid)
    {
        return statusKiB(pid, QStringLiteral("VmRSS")) / 1024;
    }

    double peakResidentMiB(qint64 pid)
    {
        return statusKiB(pid, QStringLiteral("VmHWM")) / 1024;
    }

    Usage usageBetween(const ProcessSample& before, const ProcessSample& after, double wallSeconds)
    {
        Usage usage;
        // This can pass 100: 15 s of CPU over 10 s of wall time gives 150 %. Threads that ended
        // between the samples are missing from `after`, so they get no entry.
        usage.processPercent = (after.seconds - before.seconds) / wallSeconds * 100;
        for (const auto& [tid, thread] : after.threads)
        {
            // A thread started in between counts from zero.
            const auto   earlier = before.threads.find(tid);
            const double start   = earlier == before.threads.end() ? 0 : earlier->second.seconds;
            usage.threadPercent[tid] = (thread.seconds - start) / wallSeconds * 100;
            usage.threadName[tid]    = thread.name;
        }
        return usage;
    }

    QStringList busiestThreads(const Usage& usage, int count)
    {
        // Threads of one kind (llvmpipe-0 … llvmpipe-7, the decoder's) count together.
        std::map<QString, std::pair<double, int>> groups;
        for (const auto& [tid, percent] : usage.threadPercent)
        {
            QString name = usage.threadName.at(tid);
            // Trailing digits and dashes are stripped, so "llvmpipe-3" becomes "llvmpipe"; a name
            // made only of digits becomes empty and groups with others like it.
            while (!name.isEmpty() && (name.back().isDigit() || name.back() == QLatin1Char('-')))
                name.chop(1);
            groups[name].first += percent;
            ++groups[name].second;
        }
        std::vector<std::pair<double, QString>> ranked;
        for (const auto& [name, group] : groups)
            ranked.emplace_back(group.first, group.second > 1 ? QStringLiteral("%1 ×%2").arg(name).arg(group.second) : name);
        // Reverse iterators sort the pairs from the highest percent down; on equal percents,
        // labels come in descending order.
        std::sort(ranked.rbegin(), ranked.rend());
        QStringList lines;
        for (int i = 0; i < int(ranked.size()) && i < count; ++i)
            lines << QStringLiteral("%1 %2 %").arg(ranked[i].second).arg(ranked[i].first, 0, 'f', 1);
        return lines;
    }
}
