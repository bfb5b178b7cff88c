// mirvex-build-db: turns the text form of the reference database (a schema file
// and a folder of SQL files, one per table) into the SQLite file the program
// reads. The schema runs first, then the table files in name order, all in one
// transaction. The result is written to a temporary file beside the target and
// renamed over it only when complete, so a failed build never leaves a broken
// database where the program looks for one.
//
//     mirvex-build-db OUTPUT SCHEMA.sql TABLE-FOLDER
#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

std::string ReadText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error(path.string() + ": cannot be read");
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Closes the connection however the build ends.
struct Connection {
    sqlite3* handle = nullptr;
    ~Connection() { sqlite3_close_v2(handle); }
};

void Execute(sqlite3* db, const std::string& sql, const std::string& where) {
    if (sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK) {
        throw std::runtime_error(where + ": " + sqlite3_errmsg(db));
    }
}

// Runs a file statement by statement, so an error names the line it is on.
void RunFile(sqlite3* db, const fs::path& path) {
    const std::string text = ReadText(path);
    const char* const start = text.c_str();
    const char* next = start;
    while (*next != '\0') {
        sqlite3_stmt* statement = nullptr;
        const char* tail = nullptr;
        const int prepared = sqlite3_prepare_v2(db, next, -1, &statement, &tail);
        // The statement's first line: skip the blanks and comments before it.
        const char* begin = next;
        while (begin < tail &&
               (*begin == ' ' || *begin == '\n' || *begin == '\r' || *begin == '\t')) {
            ++begin;
        }
        const auto line = 1 + std::count(start, begin, '\n');
        const std::string where = path.string() + ":" + std::to_string(line);
        if (prepared != SQLITE_OK) {
            sqlite3_finalize(statement);
            throw std::runtime_error(where + ": " + sqlite3_errmsg(db));
        }
        if (statement != nullptr) {
            int stepped = SQLITE_ROW;
            while (stepped == SQLITE_ROW) stepped = sqlite3_step(statement);
            const std::string message = sqlite3_errmsg(db);
            sqlite3_finalize(statement);
            if (stepped != SQLITE_DONE) throw std::runtime_error(where + ": " + message);
        }
        next = tail;
    }
}

void Build(const fs::path& output, const fs::path& schema, const fs::path& tableFolder) {
    std::vector<fs::path> tables;
    for (const auto& entry : fs::directory_iterator(tableFolder)) {
        if (entry.is_regular_file() && entry.path().extension() == ".sql") {
            tables.push_back(entry.path());
        }
    }
    std::sort(tables.begin(), tables.end(),
              [](const fs::path& a, const fs::path& b) { return a.filename() < b.filename(); });

    const fs::path temporary = output.string() + ".building-" + std::to_string(::getpid());
    fs::remove(temporary);
    try {
        {
            Connection connection;
            if (sqlite3_open_v2(temporary.c_str(), &connection.handle,
                                SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK) {
                throw std::runtime_error(temporary.string() + ": " +
                                         sqlite3_errmsg(connection.handle));
            }
            sqlite3* db = connection.handle;
            Execute(db, "PRAGMA journal_mode = MEMORY; PRAGMA synchronous = OFF;", output.string());
            Execute(db, "BEGIN", output.string());
            RunFile(db, schema);
            for (const auto& table : tables) RunFile(db, table);
            Execute(db, "COMMIT", output.string());
            // Packs the pages, so the file is as small as its content allows.
            Execute(db, "VACUUM", output.string());
        }
        fs::rename(temporary, output);
    } catch (...) {
        std::error_code ignored;
        fs::remove(temporary, ignored);
        throw;
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::cerr << "usage: mirvex-build-db OUTPUT SCHEMA.sql TABLE-FOLDER\n";
        return 2;
    }
    try {
        Build(argv[1], argv[2], argv[3]);
        return 0;
    } catch (const std::exception& error) {
        std::cerr << "mirvex-build-db: " << error.what() << "\n";
        return 1;
    }
}
