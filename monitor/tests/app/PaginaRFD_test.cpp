// The RFD page and the RSA key page: what the fiscal printer's state
// enables, the model list of the printer's maker read once, the
// contributor data copied once, the editor of the RFD's two files, the
// time and total boxes, and the key pair judged by openssl.

#include <gtest/gtest.h>

#include <algorithm>

#include "JanelaDispositivos.h"
#include "fiscal_printer/ecf/VozuECF.h"
#include "fiscal_printer/rfd/VozuRFD.h"
#include "monitor/app/ObjetosComando.h"

namespace vero::monitor {
namespace {

using vero::fiscal_printer::TVozuECF;
using vero::fiscal_printer::TVozuRFD;

class PaginaRFD : public teste::JanelaDispositivos {
 protected:
  void ComLog() {
    EscreverIni("[VeroRevaruz]\r\nArquivo_Log=monitor.log\r\nGravar_Log=1\r\n");
    J().CarregarConfiguracao(true);
  }
  TVozuECF& Ecf() { return *J().Componente<TVozuECF>("ECF"); }
  TVozuRFD& Rfd() { return RFDDaFamiliaECF(J().ComponenteFamilia("ECF")); }
  bool NoLog(const std::string& linha) {
    const auto log = LinhasLog();
    return std::find(log.begin(), log.end(), linha) != log.end();
  }
  // The software printer on, with the RFD on beside it under a maker's
  // identifier (the software printer has none of its own).
  void RFDAtivo() {
    ECFVirtual();
    Ecf().SetRFD(&Rfd());
    Botao("bECFAtivar").Click();
    ASSERT_TRUE(Ecf().Ativo());
    Rfd().Ativar();
    ASSERT_TRUE(Rfd().Ativo());
    Rfd().SetRFDID("BEA");
    Rfd().SetContribuinteNome("LOJA DO TESTE");
  }
};

TEST_F(PaginaRFD, PrinterStateEnablesTheFolderOrTheFiscalMemory) {
  ComLog();
  struct Caso {
    bool Ativo;
  };
  for (const Caso c : {Caso{false}, Caso{true}, Caso{false}}) {
    SCOPED_TRACE(c.Ativo);
    if (c.Ativo != Ecf().Ativo()) {
      ECFVirtual();
      Botao("bECFAtivar").Click();
    }
    ASSERT_EQ(Ecf().Ativo(), c.Ativo);
    J().MostrarPaginaDispositivo("tsRFD");
    EXPECT_EQ(Botao("bRFDMF").Enabled(), c.Ativo);
    EXPECT_EQ(Combo("cbRFDModelo").Enabled(), c.Ativo);
    EXPECT_EQ(Ctl("edRFDDir").Enabled(), !c.Ativo);
    EXPECT_FALSE(Ctl("tsRFDINI").Enabled());
  }
  EXPECT_EQ(Ctl("gbRFDECF").Hint(), "Selecione o Modelo do ECF");
  EXPECT_EQ(Ctl("pgConRFD").Hint(),
            "Para Configurar o RFD é necessário ativar o ECF e\r\nSelecionar a opção para Geração de RFD");

  // The fiscal memory needs the printer: raised, logged, nothing else.
  EXPECT_THROW(J().bRFDMFClick(), vero::rtl::Exception);
  Botao("bRFDMF").SetEnabled(true);
  Botao("bRFDMF").Click();
  EXPECT_TRUE(NoLog("ECF não está ativo"));
  EXPECT_EQ(J().Controles().Obter<TStatusBar>("StatusBar1").Panel(0), "Exception");
}

TEST_F(PaginaRFD, MakersModelsAreReadOnceAndTheContributorCopiedOnce) {
  RFDAtivo();
  J().MostrarPaginaDispositivo("tsRFD");
  EXPECT_TRUE(Ctl("tsRFDINI").Enabled());
  EXPECT_EQ(C<TLabel>("lRFDID").Text(), "BEA");
  EXPECT_EQ(C<TLabel>("lRFDMarca").Text(), "BEMATECH");
  auto& modelos = Combo("cbRFDModelo");
  ASSERT_GT(modelos.Items().Count(), 1);
  for (int i = 0; i < modelos.Items().Count(); ++i) EXPECT_EQ(modelos.Items()[i].substr(0, 2), "BE");
  EXPECT_EQ(modelos.Text(), "BEA=MP/20 FI II ECF-IF");
  EXPECT_EQ(C<TEdit>("edUSURazaoSocial").Text(), "LOJA DO TESTE");

  // Shown again: the list is not read again, the typed data stay.
  modelos.Items().Add("BEZ=DE TESTE");
  C<TEdit>("edUSURazaoSocial").SetText("MINHA LOJA");
  J().MostrarPaginaDispositivo("tsRFD");
  EXPECT_EQ(modelos.Items().IndexOf("BEZ=DE TESTE"), modelos.Items().Count() - 1);
  EXPECT_EQ(C<TEdit>("edUSURazaoSocial").Text(), "MINHA LOJA");

  modelos.SetText("BE2=ECF-IF MP-20 FI R");
  EXPECT_EQ(C<TLabel>("lRFDID").Text(), "BE2");
}

TEST_F(PaginaRFD, EditorSavesTheIdTableOrReloadsTheRfdData) {
  RFDAtivo();
  J().MostrarPaginaDispositivo("tsRFD");
  auto& memo = C<TMemo>("mRFDINI");

  Botao("bRFDID").Click();
  EXPECT_EQ(J().ArquivoRFDEmEdicao(), "rfdid");
  ASSERT_GE(memo.Lines().IndexOf("[Modelos]"), 0);
  memo.Lines().Add("ZZA=IMPRESSORA NOVA");
  Botao("bRFDINISalvar").Click();
  EXPECT_NE(Ler(Rfd().GetArqRFDID()).find("ZZA=IMPRESSORA NOVA"), std::string::npos);
  EXPECT_EQ(Rfd().ContribuinteNome(), "LOJA DO TESTE");

  Botao("bRFDINILer").Click();
  EXPECT_EQ(J().ArquivoRFDEmEdicao(), "zarprfd");
  const int nome = memo.Lines().IndexOfName("Nome");
  ASSERT_GE(nome, 0) << memo.Text();
  memo.Lines().SetStrings(nome, "Nome=OUTRA LOJA");
  Rfd().NumUsuario = 77;
  Botao("bRFDINISalvar").Click();
  EXPECT_EQ(Rfd().ContribuinteNome(), "OUTRA LOJA");
  // Everything else from the file, not from before.
  EXPECT_NE(Rfd().NumUsuario, 77);

  J().MostrarPaginaDispositivo("tsRFD");
  EXPECT_EQ(J().ArquivoRFDEmEdicao(), "");
  EXPECT_EQ(memo.Lines().Count(), 0);
}

TEST_F(PaginaRFD, TimeBoxesAndTheRegistrationTotal) {
  ComLog();
  struct Hora {
    const char* Texto;
    bool Valida;
  };
  for (const Hora h : {Hora{"12:30", true}, Hora{"25:99", false}, Hora{"ab:cd", false}, Hora{"08:05", true}}) {
    for (const char* caixa : {"meRFDHoraSwBasico", "meUSUHoraCadastro"}) {
      SCOPED_TRACE(std::string(caixa) + " " + h.Texto);
      const size_t antes = LinhasLog().size();
      C<TEdit>(caixa).SetText(h.Texto);
      Ctl(caixa).OnExit(&Ctl(caixa));
      const auto log = LinhasLog();
      EXPECT_EQ(log.size(), antes + (h.Valida ? 0 : 1));
      if (!h.Valida) { EXPECT_EQ(log.back(), "Hora Inválida"); }
    }
  }

  struct Tecla {
    char Entra, Sai;
  };
  for (const Tecla t : {Tecla{'5', '5'}, Tecla{',', ','}, Tecla{'.', ','}, Tecla{'\b', '\b'}, Tecla{'\r', '\r'},
                        Tecla{'x', 0}, Tecla{'-', 0}}) {
    char tecla = t.Entra;
    Ctl("seUSUGTCadastro").OnKeyPress(&Ctl("seUSUGTCadastro"), tecla);
    EXPECT_EQ(tecla, t.Sai) << int(t.Entra);
  }

  struct Total {
    const char* Texto;
    double Valor;
    const char* Mostrado;
  };
  for (const Total t : {Total{"1234,5", 1234.5, "1234,50"}, Total{"abc", 1234.5, "1234,50"}, Total{"7", 7, "7,00"}}) {
    SCOPED_TRACE(t.Texto);
    C<TEdit>("seUSUGTCadastro").SetText(t.Texto);
    Ctl("seUSUGTCadastro").OnExit(&Ctl("seUSUGTCadastro"));
    EXPECT_DOUBLE_EQ(Rfd().GTCadastro, t.Valor);
    EXPECT_EQ(C<TEdit>("seUSUGTCadastro").Text(), t.Mostrado);
  }
}

TEST_F(PaginaRFD, SoftwareHouseFieldsReachTheRfd) {
  C<TEdit>("edSH_Aplicativo").SetText("CAIXA");
  C<TEdit>("edSH_NumeroAP").SetText("42");
  EXPECT_EQ(Rfd().SH_NomeAplicativo(), "CAIXA");
  EXPECT_EQ(Rfd().SH_NumeroAplicativo(), "42");
}

TEST_F(PaginaRFD, KeyPairGeneratedOnceAndItsPublicKeyWritten) {
  ComLog();
  auto& memo = C<TMemo>("mRSAKey");
  memo.SetText("ATENÇÃO: Chave RSA Privada NÃO pode ser lida no arquivo \"swh.ini\".");
  Botao("bRSAPrivKey").Click();
  const std::string privada = memo.Text();
  ASSERT_EQ(privada.rfind("-----BEGIN RSA PRIVATE KEY-----", 0), 0u) << privada;
  fSandbox->Write("priv.pem", privada);
  EXPECT_EQ(fSandbox->Run("openssl rsa -in priv.pem -check -noout").exitCode, 0);

  // A key in the editor is never replaced.
  EXPECT_THROW(J().bRSAPrivKeyClick(), vero::rtl::Exception);
  Botao("bRSAPrivKey").Click();
  EXPECT_TRUE(NoLog("Você já possui uma chave RSA."));
  EXPECT_EQ(memo.Text(), privada);

  Botao("bRSAPubKey").Click();
  const std::string esperada = fSandbox->Must("openssl rsa -in priv.pem -pubout 2>/dev/null");
  std::string gravada = Ler(Pasta() + "pub_key.pem");
  gravada.erase(std::remove(gravada.begin(), gravada.end(), '\r'), gravada.end());
  EXPECT_EQ(gravada, esperada);
  EXPECT_TRUE(NoLog("Calculando Chave Pública através da Chave Privada"));
  EXPECT_TRUE(NoLog(Pasta() + "pub_key.pem"));
}

TEST_F(PaginaRFD, KeyImportedFromAFile) {
  fSandbox->Write("chave.key", "-----BEGIN RSA PRIVATE KEY-----\nAAAA\n-----END RSA PRIVATE KEY-----\n");
  fHost.Respostas.push_back(Pasta() + "chave.key");
  Botao("bRSALoadKey").Click();
  ASSERT_EQ(fHost.Dialogos.size(), 1u);
  EXPECT_EQ(fHost.Dialogos[0].Filtro, "Arquivos KEY|*.key|Arquivos PEM|*.pem|Todos Arquivos|*.*");
  EXPECT_EQ(C<TMemo>("mRSAKey").Lines()[1], "AAAA");
  // A cancel leaves the editor alone.
  Botao("bRSALoadKey").Click();
  EXPECT_EQ(C<TMemo>("mRSAKey").Lines()[1], "AAAA");
}

}  // namespace
}  // namespace vero::monitor
