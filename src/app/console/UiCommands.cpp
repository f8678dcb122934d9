/*
 * Binds the interface words of the console to UiConsole, which does the work. Commands that move a
 * finger need an instance, since they step the host's frames; plain readings go to static methods
 * and capture nothing. Several readings are also offered as queries, where a name that is not
 * known gives an empty optional instead of an error text.
 */
#include "app/console/UiCommands.h"

#include <memory>
#include <optional>
#include <string>

#include "app/console/Console.h"
#include "app/console/ConsoleFormat.h"
#include "app/console/UiConsole.h"
#include "economy/FactoryMgr.h"
#include "progression/boosts/BoostMgr.h"

void UiCommands::Register(Console& console, GameHost& host) {
    using Args = Console::Args;
    // Each lambda that needs the instance copies this pointer, so UiConsole lives as long as the
    // last command holding it. The host is passed by reference and must live that long too.
    auto ui = std::make_shared<UiConsole>(host);
    // Tap is given the console as well, because it may hand the tap over to a route registered
    // there.
    console.AddCommand("tap", "PATH|X,Y", "press a control by window and child path, or a screen point",
                       [ui, &console](const Args& a) { return ui->Tap(console, a); });
    console.AddCommand("scroll", "PATH DY",
                       "drag a scroll area's list DY pixels further down (negative: back up) with the finger",
                       [ui](const Args& a) { return ui->Scroll(a); });
    console.AddCommand("text", "PATH", "the text of a control",
                       [](const Args& a) { return UiConsole::Text(a); });
    console.AddCommand("shown", "PATH", "whether a control is on screen",
                       [](const Args& a) { return UiConsole::Shown(a); });
    console.AddCommand("canpay", "PATH", "whether a price button shows its price as payable now",
                       [](const Args& a) { return UiConsole::CanPay(a); });
    // The same check as the command above, but a path without a price button gives no answer here,
    // where the command gives an error line.
    console.AddQuery("canpay", ".WINDOW/PATH", "whether a price button shows its price as payable now",
                     [](const std::string& rest) { return UiConsole::CanPayAt(rest); });
    console.AddCommand("windows", "", "the open windows, top-most last",
                       [](const Args&) { return UiConsole::Windows(); });
    console.AddQuery("windows", "", "the open windows, top-most last",
                     [](const std::string& rest) -> std::optional<std::string> {
                         // The reading takes no suffix, so "windows.x" is not known instead of
                         // being read as "windows".
                         if (!rest.empty()) return std::nullopt;
                         return UiConsole::Windows();
                     });
    console.AddQuery("fading", "", "the closed windows still fading out, or (none)",
                     [](const std::string& rest) -> std::optional<std::string> {
                         if (!rest.empty()) return std::nullopt;
                         return UiConsole::Fading();
                     });
    // The buttons are pressed through the same path tap as any other control, so a closed window
    // or a covered button is refused here too.
    console.AddCommand("offline", "ad|diamond|close", "tap a button of the offline window",
                       [ui](const Args& a) { return ui->Offline(a); });
    console.AddCommand("fly", "coin|auto|boost",
                       "take the flying bonus's reward on offer: tap the bonus, then its advert button",
                       [ui](const Args& a) { return ui->Fly(a); });
    console.AddQuery("fly", ".offer|show|autocollect|speedboost",
                     "the reward the flying bonus offers (coin, auto, boost or none), whether it is out, "
                     "and what its rewards switched on",
                     [](const std::string& rest) -> std::optional<std::string> {
                         // Answers with the words the fly command accepts, or "none", so the
                         // answer can be passed straight on to it.
                         if (rest == "offer") return UiConsole::FlyOfferWord();
                         // This and the next two read the managers' flags directly and do not
                         // depend on any window being open.
                         if (rest == "show") return ConsoleFormat::Bool(BoostMgr::Instance().IsShowFly);
                         if (rest == "autocollect")
                             return ConsoleFormat::Bool(FactoryMgr::Instance().AutoCollect);
                         if (rest == "speedboost")
                             return ConsoleFormat::Bool(FactoryMgr::Instance().BoostOpen);
                         // Reached by an unknown suffix and also by a plain "fly" without one.
                         return std::nullopt;
                     });
}
