#include "globals/AppState.h"
#include "soak/Dice.h"
#include "soak/RandomVisitor.h"
#include "support/Planners.h"
#include "support/TestGuide.h"

#include <QDirIterator>
#include <QRegularExpression>

#include <fstream>
#include <iostream>

namespace {

/// GUIDE_SOAK_VISITS makes a run shorter or longer.
constexpr int FullVisitCount = 20;
constexpr int StepsPerVisit = 1000;
/// How far a visitor strays before being asked to find the way out.
constexpr int StepsPerOuting = 50;

/// The classes in the sources that derive from BaseMainCard and are the base of no other.
QSet<QString> cardClasses()
{
    const QRegularExpression derivation(R"(class (\w+)(?: final)? : public (\w+))");
    QHash<QString, QString> bases;
    for (QDirIterator headers(sourceDir().filePath("src"), {"*.h"}, QDir::Files,
                              QDirIterator::Subdirectories);
         headers.hasNext();) {
        QFile header(headers.next());
        header.open(QIODevice::ReadOnly);
        for (const QRegularExpressionMatch& match : derivation.globalMatch(QString(header.readAll())))
            bases.insert(match.captured(1), match.captured(2));
    }

    QSet<QString> cards;
    for (const QString& name : bases.keys()) {
        QString base = name;
        while (!base.isEmpty() && base != "BaseMainCard")
            base = bases.value(base);
        if (!base.isEmpty() && bases.keys(name).isEmpty())
            cards.insert(name);
    }
    return cards;
}

QString listed(const QSet<QString>& names)
{
    QStringList sorted = names.values();
    sorted.sort();
    return sorted.join(' ');
}

struct Touches : testing::Test
{
    /// One installation, from its first start to a last, good synchronisation.
    void visit()
    {
        TestGuide guide;
        guide.fakes.device.maker = dice.pick<QString>({"Test Android", "Test iOS"});
        // Links lead to this visit's server only in a show that has been arranged.
        if (!dice.oneIn(4))
            guide.arrange({});
        guide.launch();

        RandomVisitor visitor(guide, dice, experience, trail);
        for (int outing = 0; outing < StepsPerVisit / StepsPerOuting; ++outing) {
            for (int step = 0; step < StepsPerOuting && !HasFailure(); ++step)
                visitor.step();
            if (!HasFailure())
                visitor.leave();
            if (HasFailure())
                return;
            visitor.setOut();
        }

        visitor.mendNetwork();
        guide.synchronise();
        if (guide.services().state.isSignedIn()) {
            EXPECT_TRUE(plannersAgree(guide));
            ++comparisons;
        }
    }

    QSet<QString> unseenCards() const
    {
        return cardClasses() - QSet(experience.steps.keyBegin(), experience.steps.keyEnd());
    }

    const QString trailPath = buildDir().filePath("soak-%1.log").arg(qEnvironmentVariable("GUIDE_SOAK_SEED"));
    std::ofstream trail{trailPath.toStdString()};
    Dice dice;
    Experience experience;
    int comparisons = 0;
};

} // namespace

/// Keeps every library loaded to the end, so that a report of a leak can name the one that it lies in.
extern "C" int dlclose(void*) noexcept
{
    return 0;
}

TEST_F(Touches, BreakNothingAndLoseNothing)
{
    // The web engine goes past a proxy for loopback alone, so no other host is reached.
    qputenv("QTWEBENGINE_CHROMIUM_FLAGS",
            qgetenv("QTWEBENGINE_CHROMIUM_FLAGS") + " --proxy-server=127.0.0.1:1");
    std::cout << "The steps are written to " << trailPath << std::endl;

    const int visitCount = qEnvironmentVariable("GUIDE_SOAK_VISITS", QString::number(FullVisitCount)).toInt();
    for (int count = 1; count <= visitCount; ++count) {
        visit();
        ASSERT_FALSE(HasFailure()) << "In visit " << count;
        std::cout << count * StepsPerVisit << " steps, " << unseenCards().size() << " cards still unseen"
                  << std::endl;
    }

    const QSet<QString> reached = cardClasses() - unseenCards();
    std::cout << comparisons << " planners compared, " << reached.size()
              << " cards reached: " << listed(reached) << std::endl;
    EXPECT_GT(comparisons, 0);
    if (visitCount >= FullVisitCount) {
        EXPECT_EQ(listed(unseenCards()), "") << "These cards were never reached";
    }
}
