#pragma once
// A user who does anything at all, from a seed: presses the mouse at random points of the
// main window's visible controls, presses keys and the program's shortcuts, chooses menu
// items, answers every message box Yes or No and the file dialog with a file of its own
// folder or a cancel, and plays every dialog the program shows with typing and presses.
// The same seed does the same things. It keeps count, and notes every bootleg folder that
// appears, so that a test can look for them in the settings file afterwards.

#include <QString>
#include <cstdint>
#include <deque>
#include <map>
#include <random>
#include <string>
#include <vector>

class QDialog;
class QWidget;

namespace app {
class Program;
}

namespace testing_support {

class FixedClock;
class ScriptedPrompts;

struct RandomUseFigures {
    int events = 0;
    int mousePresses = 0;
    int keyPresses = 0;
    int menuChoices = 0;
    int dialogs = 0;
    std::map<std::string, int> dialogsByClass;  // search::FindWindow and so on
    // Folders as the settings file holds them, in the order they appeared.
    std::vector<std::string> foldersMade;
};

class RandomUser {
  public:
    // Takes over the prompts' modal runs and keeps their answers, and the clock's random
    // draws, supplied. Files the program writes go into fileFolder.
    RandomUser(std::uint32_t seed, ScriptedPrompts& prompts, FixedClock& clock, QString fileFolder);
    ~RandomUser();

    // One mouse press, key press or menu choice on the program's main window, and what
    // follows from it until the program waits for the user again.
    void act(app::Program& program);

    const RandomUseFigures& figures() const { return m_figures; }
    // The last things the user did, oldest first: what to retrace when a check fails.
    QString trail() const;

  private:
    int below(int count);
    bool chance(int percent);
    void supplyAnswers();
    void press(QWidget& window);
    void pressKey(QWidget& window);
    void chooseMenuItem(QWidget& window);
    void makeFolder(QWidget& window);
    void playDialog(QDialog& dialog);
    void note(const QString& what);
    void noteFolders(const std::vector<std::string>& before, const std::vector<std::string>& after);

    std::mt19937 m_random;
    ScriptedPrompts& m_prompts;
    FixedClock& m_clock;
    QString m_fileFolder;
    int m_dialogDepth = 0;
    RandomUseFigures m_figures;
    std::deque<QString> m_trail;
};

}  // namespace testing_support
