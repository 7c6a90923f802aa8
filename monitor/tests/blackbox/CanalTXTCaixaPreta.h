#pragma once
// The TXT channel's black-box fixture: a monitor watching an input file of
// its own folder, inputs written as a client should, and the answer files.

#include <string>

#include "Monitor.h"

namespace vero::monitor::caixapreta {

class CanalTXT : public CaixaPreta {
 protected:
  void IniciarTXT(const std::string& entrada = "ENT.TXT", const std::string& extra = "") {
    std::filesystem::create_directories(Home() + "in");
    std::filesystem::create_directories(Home() + "out");
    Ini("[VeroRevaruz]\r\nModo_TXT=1\r\nIntervalo=50\r\nTXT_Entrada=" + Home() + "in/" + entrada +
        "\r\nTXT_Saida=" + Home() + "out/SAI.TXT\r\n" + extra);
    Programa().Iniciar();
    ASSERT_TRUE(Esperar([&] { return Programa().Log().find("Respostas gravadas em:") != std::string::npos; }));
  }

  // Written under another name, then moved to the input name, as a client should.
  void Entrada(const std::string& nome, const std::string& texto) {
    GravarArquivo(Home() + "in/escrevendo.tmp", texto);
    std::filesystem::rename(Home() + "in/escrevendo.tmp", Home() + "in/" + nome);
  }

  // Many commands, each answered "OK: ATIVO".
  static std::string Muitos(int n) {
    std::string texto;
    for (int i = 0; i < n; ++i) texto += "VOZU.Ativo\r\n";
    return texto;
  }
  static size_t Contar(const std::string& texto, const std::string& trecho) {
    size_t n = 0;
    for (size_t p = texto.find(trecho); p != std::string::npos; p = texto.find(trecho, p + 1)) ++n;
    return n;
  }
  // True once the running input has given its first answers.
  bool Respondendo() {
    return std::filesystem::exists(Home() + "out/SAI.tmp") &&
           LerArquivo(Home() + "out/SAI.tmp").find("OK: ATIVO") != std::string::npos;
  }

  // The input and its working name are gone: the whole file has run.
  bool Terminada(const std::string& nome) {
    return !std::filesystem::exists(Home() + "in/" + nome) &&
           !std::filesystem::exists(Home() + "in/" + nome + ".em-execucao");
  }

  std::string Resposta(const std::string& nome) {
    const std::string arquivo = Home() + "out/" + nome;
    if (!Esperar([&] { return std::filesystem::exists(arquivo); })) return "(nenhuma)";
    return LerArquivo(arquivo);
  }
};

}  // namespace vero::monitor::caixapreta
