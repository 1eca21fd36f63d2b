/*
 * Finds source files, writes resources and keeps a manifest of what it made, so that a later run
 * can skip unchanged renders and remove stale files. Write stores bytes at once, while Render only
 * queues a job; Finish runs the queue on worker threads, deletes what is no longer made and saves
 * the manifest. Every resource goes through Claim, which records it in _made, while _before holds
 * the manifest of earlier runs. Work runs inside FaultOf, which turns exceptions into text, so one
 * broken source does not end the run. Finish has to be the last call.
 */
#include "Packer.h"

#include <algorithm>
#include <atomic>
#include <sstream>
#include <thread>

#include "engine/data/Files.h"
#include "engine/data/Json.h"
#include "engine/data/SourceError.h"
#include "engine/data/Xml.h"
#include "engine/system/Crypto.h"

namespace tarnwick {
namespace {

namespace fs = std::filesystem;

// Empty when the work succeeds.
std::string FaultOf(const std::string& place, const std::function<void()>& work) {
    try {
        work();
        return {};
    } catch (const SourceError& error) {
        return error.what();
    } catch (const std::exception& error) {
        return SourceError(place, 0, error.what()).what();
    }
}

// Takes the folders that it leaves empty with it.
void RemoveFile(const fs::path& root, const fs::path& relative) {
    std::error_code notEmpty;
    fs::path path = relative;
    while (!path.empty() && fs::remove(root / path, notEmpty)) path = path.parent_path();
}

}  // namespace

std::string Source::Read() const {
    std::optional<std::string> bytes = Files::Read(file);
    if (!bytes) Fail("cannot be read");
    return std::move(*bytes);
}

Json Source::ReadJson() const { return Json::ParseSource(Read(), file); }

XmlNode Source::ReadXml() const { return XmlNode::Parse(Read(), file); }

void Source::Fail(const std::string& message, int line) const {
    throw SourceError(file, line, message);
}

Packer::Packer(fs::path assets, fs::path output)
    : _assets(std::move(assets)), _output(std::move(output)) {
    // "out/" has no file name and becomes "out"; otherwise the manifest would be "out/.manifest",
    // inside the shipped folder. Has to happen before the manifest is read.
    if (!_output.has_filename()) _output = _output.parent_path();
    std::istringstream manifest(Files::Read(ManifestFile()).value_or(""));
    std::string fingerprint;
    std::string resource;
    // Splits at the first blank only, so a resource path may contain blanks. A line that starts
    // with a blank has an empty fingerprint.
    while (std::getline(manifest, fingerprint, ' ') && std::getline(manifest, resource)) {
        _before[resource] = fingerprint;
    }
}

std::vector<Source> Packer::Sources(std::string_view folder, std::string_view extension) const {
    std::vector<Source> sources;
    for (const std::string& path : Files::List(_assets / folder)) {
        const bool hidden = fs::path(path).filename().string().starts_with('.');
        if (hidden || !path.ends_with(extension)) continue;
        sources.push_back(
            {_assets / folder / path, path.substr(0, path.size() - extension.size())});
    }
    return sources;
}

void Packer::ForEach(std::string_view folder, std::string_view extension,
                     const std::function<void(const Source&)>& visit) {
    for (const Source& source : Sources(folder, extension)) {
        Attempt(source.file, [&] { visit(source); });
    }
}

void Packer::Attempt(const std::string& place, const std::function<void()>& work) {
    std::string fault = FaultOf(place, work);
    // A broken file that many others include is still one fault.
    if (!fault.empty() && std::ranges::find(_faults, fault) == _faults.end()) {
        _faults.push_back(std::move(fault));
    }
}

void Packer::Claim(const std::string& resource, std::string fingerprint) {
    if (resource.empty() || !Files::StaysInside(resource)) {
        throw std::runtime_error("\"" + resource + "\" is no resource path");
    }
    if (!_made.emplace(resource, std::move(fingerprint)).second) {
        throw std::runtime_error("another source already makes \"" + resource + "\"");
    }
}

void Packer::Write(const std::string& resource, std::string_view bytes) {
    // Claimed before writing, so that a second source for the same path fails without touching the
    // bytes of the first.
    Claim(resource, "");
    if (Files::Read(_output / resource) != bytes) Files::Write(_output / resource, bytes);
}

void Packer::Render(const Source& source, const std::string& resource, std::string_view recipe,
                    Renderer render) {
    const std::string fingerprint = Crypto::ToHex(Crypto::Sha256(recipe));
    Claim(resource, fingerprint);
    const auto before = _before.find(resource);
    // The file may have been deleted since, so a matching fingerprint alone is not enough. An
    // empty fingerprint never matches a hash, which is how unfinished and failed renders get
    // another try.
    if (before != _before.end() && before->second == fingerprint &&
        fs::exists(_output / resource)) {
        return;
    }
    _jobs.push_back({source, resource, std::move(render), ""});
}

std::vector<std::string> Packer::Finish() {
    RunJobs();
    // After a fault it is not known what the broken source would have made.
    if (_faults.empty()) RemoveStale();
    SaveManifest(_made);
    return _faults;
}

void Packer::RunJobs() {
    if (_jobs.empty()) return;
    // Should the run be cut short, no half-made file may pass for finished.
    Manifest unfinished = _made;
    for (const Job& job : _jobs) unfinished[job.resource].clear();
    SaveManifest(unfinished);

    std::atomic<size_t> next = 0;
    const auto work = [&] {
        // Each worker draws the next index until none is left, so no two touch the same job and
        // _jobs must not grow meanwhile. A fault stays in its job, because _faults has no lock and
        // an exception leaving a thread would end the program.
        for (size_t index = next++; index < _jobs.size(); index = next++) {
            Job& job = _jobs[index];
            job.fault = FaultOf(job.source.file, [&] {
                const fs::path target = _output / job.resource;
                fs::create_directories(target.parent_path());
                // The old file has to go first, or the check after rendering could take it for the
                // new one.
                fs::remove(target);
                job.render(target);
                if (!fs::exists(target)) job.source.Fail("rendering it made no file");
            });
        }
    };
    // hardware_concurrency may return 0 when the number is unknown. Eight cores and three jobs
    // start three threads.
    const size_t cores = std::max(1u, std::thread::hardware_concurrency());
    std::vector<std::thread> workers(std::min(cores, _jobs.size()));
    for (std::thread& worker : workers) worker = std::thread(work);
    for (std::thread& worker : workers) worker.join();

    // Collected after the join and in the order of the queue, so the report does not depend on
    // which thread was faster.
    for (const Job& job : _jobs) {
        if (job.fault.empty()) continue;
        _faults.push_back(job.fault);
        _made[job.resource].clear();
    }
}

// Only what the packer itself once made, so that a mistyped output folder costs nobody a file.
void Packer::RemoveStale() {
    for (const auto& [resource, fingerprint] : _before) {
        if (!_made.contains(resource)) RemoveFile(_output, resource);
    }
    // Emptied so that SaveManifest does not bring the removed entries back.
    _before.clear();
}

// Beside the resources rather than among them, so that it is not shipped.
fs::path Packer::ManifestFile() const { return _output.string() + ".manifest"; }

void Packer::SaveManifest(Manifest entries) const {
    // insert keeps entries that are already there, so this run's fingerprints win. After a fault
    // _before is still full, and the old files stay listed for a later run to remove.
    entries.insert(_before.begin(), _before.end());
    std::string text;
    for (const auto& [resource, fingerprint] : entries) text += fingerprint + ' ' + resource + '\n';
    Files::Write(ManifestFile(), text);
}

}  // namespace tarnwick
