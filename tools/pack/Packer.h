#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace tarnwick {

class Json;
struct XmlNode;

// One hand-written file under assets/.
struct Source {
    std::string Read() const;
    Json ReadJson() const;
    XmlNode ReadXml() const;
    // Throws a `SourceError`; a line of 0 stands for the whole file.
    [[noreturn]] void Fail(const std::string& message, int line = 0) const;

    std::filesystem::path file;
    // Its path below the folder that was asked for, without the extension: "Enemy/Slime".
    std::string name;
};

// What a step packs with. It finds sources, writes resources only where they have changed, removes
// those that no step makes any more, and gathers the faults of a whole run.
class Packer {
public:
    Packer(std::filesystem::path assets, std::filesystem::path output);

    const std::filesystem::path& assets() const { return _assets; }
    const std::filesystem::path& output() const { return _output; }

    // The files in a folder of assets/ and below it that end in `extension` (".json"), sorted.
    // An empty extension finds them all, and leaves their names whole.
    std::vector<Source> Sources(std::string_view folder, std::string_view extension) const;
    // Visits those files. An exception is reported against its file, and the rest are still seen.
    void ForEach(std::string_view folder, std::string_view extension,
                 const std::function<void(const Source&)>& visit);
    // Runs `work` and reports what it throws, against `place` unless it is a `SourceError`.
    void Attempt(const std::string& place, const std::function<void()>& work);

    // Ships bytes under a resource path. A path may be made only once in a run.
    void Write(const std::string& resource, std::string_view bytes);

    // Makes the file that it is given. It runs on a worker thread, beside others.
    using Renderer = std::function<void(const std::filesystem::path& target)>;
    // For slow work, such as sounds. `recipe` is everything that the result depends on (the
    // source's text, the command line); `render` runs, in `Finish`, only if that has changed.
    void Render(const Source& source, const std::string& resource, std::string_view recipe,
                Renderer render);

    // Does the slow work and removes stale resources; the faults of the run, one line each.
    std::vector<std::string> Finish();

private:
    // Resource paths, with the fingerprint of the recipe for those that were rendered.
    using Manifest = std::map<std::string, std::string>;

    struct Job {
        Source source;
        std::string resource;
        Renderer render;
        std::string fault;
    };

    void Claim(const std::string& resource, std::string fingerprint);
    void RunJobs();
    void RemoveStale();
    std::filesystem::path ManifestFile() const;
    void SaveManifest(Manifest entries) const;

    std::filesystem::path _assets;
    std::filesystem::path _output;
    Manifest _before;
    Manifest _made;
    std::vector<Job> _jobs;
    std::vector<std::string> _faults;
};

}  // namespace tarnwick
