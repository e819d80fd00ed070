/*
 * Decides when its screen starts whether a saving problem is announced, and chooses the words for
 * it. The problems already told are bits in one static field, so a reason that any caller of
 * FirstTime has claimed is not announced again here.
 */
#include "shell/StoreNotice.hpp"

#include "engine/Application.hpp"
#include "engine/Messages.hpp"
#include "engine/Text.hpp"
#include "shell/Shown.hpp"

namespace glimmerix {

using SaveProblem = eng::SettingsStore::SaveProblem;

void StoreNotice::Start()
{
    const SaveProblem problem = eng::SettingsStore::Current().Problem();
    // FirstTime marks the problem as told, so it is asked last and only for a real problem.
    const bool tell = problem != SaveProblem::None && FirstTime(problem);
    if (tell && Label) {
        Label->text = Words(problem);
    }
    // Called in both cases, so a notice the layout left active is hidden when there is nothing to
    // tell.
    SetShown(Notice, tell);
}

std::string StoreNotice::Words(SaveProblem problem)
{
    switch (problem) {
    case SaveProblem::None: return {};
    case SaveProblem::ReadOnlyFolder:
        return std::string(eng::Tr("Progress cannot be saved: the data folder is read-only"));
    case SaveProblem::DiskFull: return std::string(eng::Tr("Progress cannot be saved: the disk is full"));
    case SaveProblem::NewerVersion:
        return eng::TrFormat("Progress cannot be saved: made by a newer version of {0}",
                             {eng::Application::ProductName()});
    case SaveProblem::InUseElsewhere:
        return eng::TrFormat("{0} is open in another tab: progress is not saved here",
                             {eng::Application::ProductName()});
    case SaveProblem::StorageRefused:
        return std::string(eng::Tr("Progress cannot be saved: the browser does not store it now"));
    case SaveProblem::Unwritable: break;
    }
    return std::string(eng::Tr(TEXT));
}

bool StoreNotice::FirstTime(SaveProblem problem)
{
    // A problem's enum value is its bit position: value 3 gives the mask 8. The values must
    // therefore stay below the number of bits in unsigned.
    const unsigned bit = 1U << static_cast<unsigned>(problem);
    const bool first = (told & bit) == 0;
    told |= bit;
    return first;
}

} // namespace glimmerix
