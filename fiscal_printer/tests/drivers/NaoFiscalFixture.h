#pragma once
// The non-fiscal printer driven through the fiscal-printer component, with
// the program's folder in a temporary folder and the printer a file or one
// end of a pseudo-terminal pair whose other end the test reads.

#include <stdlib.h>

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <mutex>
#include <regex>
#include <string>
#include <thread>

#include "fiscal_printer/drivers/VozuECFNaoFiscal.h"
#include "fiscal_printer/ecf/VozuECF.h"
#include "foundation/runtime/IniFile.h"
#include "testsupport/ParPty.h"
#include "testsupport/PontaPty.h"
#include "testsupport/ToolSandbox.h"

namespace vero::fiscal_printer::testing {

class NaoFiscalFixture : public ::testing::Test {
 protected:
  NaoFiscalFixture() : box("vero-naofiscal") { ::setenv("VERO_HOME", box.Dir().c_str(), 1); }
  ~NaoFiscalFixture() override {
    ecf.reset();
    ponta.reset();
    par.reset();
  }

  // A component on the non-fiscal model; "pty" prints through a
  // pseudo-terminal pair, anything else into the file impressora.txt.
  void Cria(const std::string& AMeio = "arquivo") {
    ecf = std::make_unique<TVozuECF>();
    ecf->SetModelo(TVozuECFModelo::ecfNaoFiscal);
    if (AMeio == "pty") {
      par = std::make_unique<vero::testsupport::TParPty>(box.Dir().string());
      ponta = std::make_unique<vero::testsupport::TPontaPty>(par->B(), [this](const char* d, std::size_t n) {
        std::lock_guard<std::mutex> l(mutex);
        recebido.append(d, n);
      });
      ecf->SetPorta(par->A());
    } else {
      ecf->SetPorta(box / "impressora.txt");
    }
    D().IntervaloAposComando = 0;
    D().LinhasEntreCupons = 1;
  }

  TVozuECFNaoFiscal& D() { return dynamic_cast<TVozuECFNaoFiscal&>(ecf->ECF()); }

  // A new printer whose serial number is fixed, so whole printouts compare.
  void AtivaNova(const std::string& AMeio = "arquivo") {
    Cria(AMeio);
    ecf->Ativar();
    D().NumSerie = "VOZU01NF010203040506 ";
    D().GravaEstadoINI();
    // Over the pseudo-terminal the reset the activation sends (ESC @, SI)
    // may still be on its way: it is waited for, or the next receipt would
    // start with it.
    if (par)
      ConsomeAte(std::string_view("\x1B@\x0F").size());
    else
      Consome();
  }

  // What reached the printer since the last call.
  std::string Consome() {
    if (!par) {
      const std::string tudo = vero::testsupport::ReadWholeFile(box / "impressora.txt");
      std::string novo = tudo.substr(std::min(lidos, tudo.size()));
      lidos = tudo.size();
      return novo;
    }
    std::lock_guard<std::mutex> l(mutex);
    std::string novo = recebido.substr(std::min(lidos, recebido.size()));
    lidos = recebido.size();
    return novo;
  }

  // Over the pseudo-terminal the bytes come a little later: waits (with a
  // deadline) until at least ATamanho new bytes are there.
  std::string ConsomeAte(std::size_t ATamanho) {
    const auto limite = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (par && std::chrono::steady_clock::now() < limite) {
      {
        std::lock_guard<std::mutex> l(mutex);
        if (recebido.size() - lidos >= ATamanho) break;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return Consome();
  }

  // Waits (with a deadline) until what came so far ends with AFim, the
  // time left out: over the pseudo-terminal a document's last bytes may
  // still be on their way when the call that printed it returns.
  std::string ConsomeAteOFim(const std::string& AFim) {
    const auto limite = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (par && std::chrono::steady_clock::now() < limite) {
      {
        std::lock_guard<std::mutex> l(mutex);
        if (recebido.size() > lidos && SemHora(recebido.substr(lidos)).ends_with(AFim)) break;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return Consome();
  }

  // The moment a document is printed is no part of what is compared.
  static std::string SemHora(const std::string& ATexto) {
    static const std::regex longa(R"(\d\d/\d\d/\d\d\d\d \d\d:\d\d:\d\d)");
    static const std::regex curta(R"(\d\d/\d\d/\d\d \d\d:\d\d:\d\d)");
    return std::regex_replace(std::regex_replace(ATexto, longa, "DD/MM/AAAA HH:MM:SS"), curta, "DD/MM/AA HH:MM:SS");
  }

  std::string Ini() const { return box / "VozuECF001.INI"; }
  std::string LeIni(const std::string& ASecao, const std::string& AChave) const {
    return vero::rtl::TMemIniFile(Ini()).ReadString(ASecao, AChave, "(nada)");
  }
  std::string Buf() const { return box / "VozuECF001.BUF"; }

  vero::testsupport::TToolSandbox box;
  std::unique_ptr<vero::testsupport::TParPty> par;
  std::unique_ptr<vero::testsupport::TPontaPty> ponta;
  std::unique_ptr<TVozuECF> ecf;
  std::mutex mutex;
  std::string recebido;
  std::size_t lidos = 0;
};

}  // namespace vero::fiscal_printer::testing

namespace vero::fiscal_printer::testing {

// Lines as the printer receives them: each ends in CR LF.
inline std::string Linhas(std::initializer_list<std::string> ALinhas) {
  std::string r;
  for (const auto& l : ALinhas) r += l + "\r\n";
  return r;
}

// The header every document starts with, at the default 48 columns.
inline std::string Cabecalho(const std::string& ACOO) {
  return Linhas({"\x0f                Nome da Empresa                 ",
                 "         Nome da Rua , 1234  -  Bairro          ",
                 "          Cidade  -  UF  -  99999-999           ",
                 " CNPJ: 01.234.567/0001-22    IE: 012.345.678.90 ",
                 "DD/MM/AAAA HH:MM:SS                   COO:" + ACOO});
}

// The footer, with one line between documents.
inline std::string Rodape() {
  return Linhas({"------------------------------------------------",
                 "N.Serie VOZU01NF010203040506   Maq 001   v0.9.0a",
                 "Oper.                          DD/MM/AA HH:MM:SS",
                 "   ** N A O   E   C U P O M   F I S C A L **    ",
                 "================================================", ""});
}

}  // namespace vero::fiscal_printer::testing
