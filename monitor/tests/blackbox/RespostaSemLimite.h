// A web service that answers without end or with far too much, met by a
// command over TCP: the command must end in ERRO within a bounded time,
// quoting a short excerpt, with the program's memory, its log and the
// files it keeps all bounded, and the program serving on afterwards.

#pragma once

#include <gtest/gtest.h>
#include <sys/types.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include <nlohmann/json.hpp>

#include "Monitor.h"

namespace vero::monitor::caixapreta {

// The resident memory of a process, in KiB (-1 when it is gone).
inline long ResidenteKiB(pid_t pid) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  for (std::string linha; std::getline(status, linha);)
    if (linha.rfind("VmRSS:", 0) == 0) return std::stol(linha.substr(6));
  return -1;
}

// The largest regular file under the folder (links not followed).
inline uintmax_t MaiorArquivo(const std::string& pasta) {
  uintmax_t maior = 0;
  std::error_code erro;
  for (auto it = std::filesystem::recursive_directory_iterator(pasta, erro);
       it != std::filesystem::recursive_directory_iterator(); it.increment(erro))
    if (it->is_regular_file(erro) && !it->is_symlink(erro)) maior = std::max(maior, it->file_size(erro));
  return maior;
}


// The command under each answer without limit of the service (its name in
// the stand-in's falhas.json, which definirFalhas writes).
inline void ConferirRespostasSemLimite(const std::function<void(const nlohmann::json&)>& definirFalhas,
                                       Monitor& programa, const std::string& home, const std::string& servico,
                                       const std::function<std::string(const std::string&)>& pedir,
                                       const std::string& comando, size_t limite) {
  const nlohmann::json modos[] = {
      {{"modo", "semFim"}},
      {{"modo", "grande"}, {"bytes", 100 << 20}},
  };
  for (const nlohmann::json& modo : modos) {
    SCOPED_TRACE(servico + " " + modo.dump());
    definirFalhas({{servico, modo}});
    const long antes = ResidenteKiB(programa.Pid());
    const auto inicio = std::chrono::steady_clock::now();
    const std::string r = pedir(comando);
    const auto gasto = std::chrono::steady_clock::now() - inicio;
    const long depois = ResidenteKiB(programa.Pid());
    definirFalhas(nlohmann::json::object());
    EXPECT_EQ(r.rfind("ERRO: ", 0), 0u) << r.substr(0, 500);
    EXPECT_NE(r.find("excede o tamanho máximo de " + std::to_string(limite) + " bytes (TamanhoMaximoResposta): <lixo>"),
              std::string::npos)
        << r.substr(0, 1000);
    EXPECT_LT(r.size(), 4000u) << r.substr(0, 500);
    EXPECT_LT(gasto, std::chrono::seconds(60));
    // The answer is never held whole, nor copied over and over.
    EXPECT_LT(depois - antes, static_cast<long>(limite / 1024) * 8 + 96 * 1024)
        << antes << " KiB -> " << depois << " KiB";
    // Neither the log nor a saved answer takes it in.
    EXPECT_LT(MaiorArquivo(home), uintmax_t{1} << 20);
    EXPECT_EQ(pedir("VOZU.Ativo"), "OK: ATIVO\x03");
  }
}

}  // namespace vero::monitor::caixapreta
