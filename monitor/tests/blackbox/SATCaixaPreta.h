#pragma once
// The SAT family's black-box fixture: a monitor on the fake SAT library of
// the test tree, its SAT sections given by extra lines.

#include <memory>
#include <string>

#include "Monitor.h"

namespace vero::monitor::caixapreta {

inline const std::string kCertificado =
    std::string(VERO_TESTDATA_DIR) +
    "/test-certs/nfephp-org+sped-nfe/tests/fixtures/certs/cert_cnpj_06157250000116_senha_minhasenha.pfx";

class SAT : public CaixaPreta {
 protected:
  // A monitor on the fake library, its SAT sections given by extra lines.
  std::unique_ptr<Cliente> Iniciar(const std::string& secaoSAT = "", const std::string& outras = "",
                                   const std::string& secoes = "") {
    const int porta = IniTCP(outras);
    std::string ini = LerArquivo(Home() + "VeroRevaruz.ini");
    ini += "[SAT]\r\nModelo=1\r\nNomeDLL=" + std::string(SATFALSO_SO) + "\r\nCodigoAtivacao=12345678\r\n" + secaoSAT +
           "[SATEmit]\r\nCNPJ=08.723.218/0001-86\r\n" + secoes;
    Ini(ini);
    Programa().Iniciar();
    auto c = Programa().Conectar(porta);
    if (c) c->Resposta();  // the greeting
    return c;
  }
  // Sent under a session number of our own, so the answer is known whole.
  static std::string NaSessao(Cliente& c, int sessao, const std::string& comando) {
    EXPECT_EQ(Pedir(c, "SAT.setnumerosessao(" + std::to_string(sessao) + ")"), Ok(""));
    return Pedir(c, comando);
  }
};

}  // namespace vero::monitor::caixapreta
