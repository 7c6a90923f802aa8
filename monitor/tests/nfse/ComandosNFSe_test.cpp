// The NFSE commands and their answer records over the component with a
// fake provider: the records in the three answer formats (judged by
// xmllint and Python's json), the answers the commands build around them,
// and the state the note list keeps between commands.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "documents/nfse/VozuNFSeX.h"
#include "documents/tests/nfse/ProvedorFalso.h"
#include "foundation/runtime/DateTime.h"
#include "foundation/runtime/IniFile.h"
#include "monitor/command/VozuCmd.h"
#include "monitor/config/VeroRevaruzConfig.h"
#include "monitor/nfse/NFSeRespostas.h"
#include "monitor/nfse/VozuObjetoNFSe.h"
#include "testsupport/ToolSandbox.h"

namespace vero::monitor::nfse {
namespace {

namespace dn = vero::documents::nfse;
using dn::testes::TProvedorFalso;
constexpr auto cod = TVozuLibCodificacao::codUTF8;

// A send with two errors, one alert and three notes.
void PreencherEnvio(dn::TNFSeEmiteResponse& r) {
  r.Lote = "10";
  r.Protocolo = "PROT";
  r.ModoEnvio = dn::TmodoEnvio::meUnitario;
  r.SetXmlEnvio("<e/>");
  for (const char* c : {"E1", "E2"}) {
    auto* e = r.Erros().New();
    e->Codigo = c;
    e->Descricao = std::string("falha ") + c;
  }
  r.Alertas().New()->Codigo = "A1";
  for (int i = 1; i <= 3; ++i) {
    auto* n = r.Resumos().New();
    n->NumeroNota = std::to_string(100 + i);
    n->NomeArq = "/pasta/nota" + std::to_string(i) + "-nfse.xml";
  }
}

TEST(RegistrosNFSe, TheSendingRecordCarriesNumberedErrorsAlertsAndFiles) {
  dn::TNFSeEmiteResponse r;
  PreencherEnvio(r);
  TEmiteResposta ini(TVozuLibRespostaTipo::resINI, cod);
  ini.Processar(r);
  const std::string texto = ini.GerarTexto();
  vero::rtl::TMemIniFile lido;
  lido.LoadFromText(texto);
  EXPECT_EQ(lido.ReadString("Envio", "ModoEnvio", "?"), "Gerar NFSe") << texto;
  EXPECT_EQ(lido.ReadString("Envio", "Protocolo", "?"), "PROT");
  EXPECT_EQ(lido.ReadString("Erro1", "Codigo", "?"), "E1");
  EXPECT_EQ(lido.ReadString("Erro2", "Descricao", "?"), "falha E2");
  EXPECT_EQ(lido.ReadString("Alerta1", "Codigo", "?"), "A1");
  EXPECT_EQ(lido.ReadString("Arquivo3", "NumeroNota", "?"), "103");
  EXPECT_EQ(lido.ReadString("Arquivo3", "NomeArquivo", "?"), "nota3-nfse.xml");
  EXPECT_EQ(lido.ReadString("Arquivo3", "CaminhoCompleto", "?"), "/pasta/nota3-nfse.xml");
  EXPECT_FALSE(lido.SectionExists("Arquivo4"));
  EXPECT_EQ(ini.Resumos.Count(), 0);

  // The other two formats are well formed to their own parsers.
  vero::testsupport::TToolSandbox caixa("vero-registros-nfse");
  TEmiteResposta xml(TVozuLibRespostaTipo::resXML, cod);
  xml.Processar(r);
  const std::string x = xml.GerarTexto();
  caixa.Must("xmllint --noout -", x);
  EXPECT_NE(x.find("<ModoEnvio>Gerar NFSe</ModoEnvio>"), std::string::npos) << x;
  TEmiteResposta json(TVozuLibRespostaTipo::resJSON, cod);
  json.Processar(r);
  const std::string lidoJson = caixa.Must(
      "python3 -c \"import json,sys; d=json.load(sys.stdin); print(d['Envio']['Protocolo'])\"", json.GerarTexto());
  EXPECT_EQ(lidoJson, "PROT\n") << json.GerarTexto();
}

TEST(RegistrosNFSe, RecordsThatCopyByRule) {
  // The batch record raises its own text when the response holds errors.
  dn::TNFSeEmiteResponse lote;
  lote.Erros().New()->Codigo = "X1";
  TGerarLoteResposta gerar(TVozuLibRespostaTipo::resINI, cod);
  try {
    gerar.Processar(lote);
    FAIL();
  } catch (const std::exception& e) {
    EXPECT_NE(std::string(e.what()).find("[Erro1]"), std::string::npos) << e.what();
  }
  // An event other than a cancellation reports no cancellation.
  dn::TNFSeEnviarEventoResponse evento;
  evento.tpEvento = dn::TtpEvento::teConfirmacaoTomador;
  evento.SucessoCanc = true;
  evento.DescSituacao = "x";
  TEnviarEventoResposta ev(TVozuLibRespostaTipo::resINI, cod);
  ev.Processar(evento);
  EXPECT_FALSE(ev.SucessoCanc);
  EXPECT_EQ(ev.DescSituacao, "");
}

TEST(RegistrosNFSe, TheProviderDescriptionListsItsFlags) {
  dn::TVozuNFSeX nfse;
  auto& geral = nfse.Configuracoes().Geral();
  geral.Autenticacao().RequerCertificado = true;
  geral.Autenticacao().RequerFraseSecreta = true;
  geral.ServicosDisponibilizados().EnviarUnitario = true;
  geral.ServicosDisponibilizados().TestarEnvio = true;
  geral.Particularidades().PermiteTagOutrasInformacoes = true;
  TObterInformacoesProvedorResposta r(TVozuLibRespostaTipo::resINI, cod);
  r.Processar(geral);
  EXPECT_EQ(r.AutenticacoesRequeridas, "RequerCertificado|RequerFraseSecreta|");
  EXPECT_EQ(r.ServicosDisponibilizados, "EnviarUnitario|TestarEnvio|");
  EXPECT_EQ(r.Particularidades,
            "NãoPermiteMaisDeUmServico|PermiteTagOutrasInformacoes|NãoAtendeReformaTributaria");
}

// ---- commands ----

class ComandosNFSe : public ::testing::Test {
 protected:
  void SetUp() override {
    config = std::make_unique<TMonitorConfig>(caixa.Path("VeroRevaruz.ini"));
    config->DefinirValoresPadrao();
    nfse.FabricaProvedor = [this](dn::TVozuNFSeX&, dn::TnfseProvedor, dn::TVersaoNFSe, bool) {
      auto p = std::make_unique<TProvedorFalso>();
      provedor = p.get();
      return p;
    };
    nfse.CriarProvedor();
    objeto = std::make_unique<TVozuObjetoNFSe>(config.get(), nfse);
  }

  std::string Executar(const std::string& linha) {
    TVozuCmd cmd;
    try {
      cmd.SetComando(linha);
      objeto->Executar(cmd);
    } catch (const std::exception& e) {
      return std::string("ERRO: ") + e.what();
    }
    return "OK: " + cmd.Resposta();
  }

  vero::testsupport::TToolSandbox caixa{"monitor-nfse"};
  std::unique_ptr<TMonitorConfig> config;
  dn::TVozuNFSeX nfse;
  TProvedorFalso* provedor = nullptr;
  std::unique_ptr<TVozuObjetoNFSe> objeto;
};

TEST_F(ComandosNFSe, TheListCollectsUpToFiftyAndTheBatchCommandsEmptyIt) {
  // An INI without any section of the RPS adds nothing.
  EXPECT_EQ(Executar("NFSE.AdicionarRPS(\"[R]\r\nA=1\",7)"),
            "ERRO: O INI informado não traz nenhuma seção do RPS: falta a seção [IdentificacaoRps].");
  EXPECT_EQ(Executar("NFSE.TotalRPSLote"), "OK: 0");
  for (int i = 1; i <= 50; ++i)
    ASSERT_EQ(Executar("NFSE.AdicionarRPS(\"[IdentificacaoRps]\r\nNumero=1\",7)"),
              "OK: Total RPS Adicionados= " + std::to_string(i));
  EXPECT_EQ(Executar("NFSE.AdicionarRPS(\"[IdentificacaoRps]\r\nNumero=1\",7)"),
            "OK: Limite de RPS por Lote(50) atingido, envie o lote ou limpe a lista");
  EXPECT_EQ(Executar("NFSE.TotalRPSLote"), "OK: 50");
  EXPECT_EQ(nfse.NotasFiscais().NumeroLote, "7");
  // Generating from the collected list keeps it.
  const std::string gerado = Executar("NFSE.GerarLoteRPS(,8)");
  EXPECT_TRUE(gerado.starts_with("OK: \r\n[GerarLote]\r\n")) << gerado;
  EXPECT_EQ(nfse.WebService().GerarLote.MaxRps, 50);
  EXPECT_EQ(Executar("NFSE.TotalRPSLote"), "OK: 50");
  const std::string enviado = Executar("NFSE.EnviarLoteRPS(8,2)");
  EXPECT_TRUE(enviado.starts_with("OK: \r\n[Envio]\r\n")) << enviado;
  EXPECT_EQ(nfse.WebService().Emite.ModoEnvio, dn::TmodoEnvio::meLoteSincrono);
  EXPECT_EQ(Executar("NFSE.TotalRPSLote"), "OK: 0");
}

TEST_F(ComandosNFSe, CriarEnviarRPSAnswersTwoBreaksThenTheRecordAndEmptiesTheList) {
  provedor->AoExecutar = [&](const std::string& run) {
    if (run == "Emite") nfse.WebService().Emite.Protocolo = "P9";
  };
  // A mode that is no number is the automatic one.
  const std::string r = Executar("NFSE.CriarEnviarRPS(\"[IdentificacaoRps]\r\nNumero=1\",3,x,talvez)");
  EXPECT_TRUE(r.starts_with("OK: \r\n\r\n[Envio]\r\n")) << r;
  EXPECT_NE(r.find("Protocolo=P9\r\n"), std::string::npos) << r;
  EXPECT_EQ(nfse.WebService().Emite.ModoEnvio, dn::TmodoEnvio::meAutomatico);
  EXPECT_EQ(nfse.NotasFiscais().Count(), 0);
}

TEST_F(ComandosNFSe, GerarLoteRPSListsTheGenerationErrors) {
  provedor->AoExecutar = [&](const std::string& run) {
    if (run != "GerarLote") return;
    for (const char* c : {"E1", "E2"}) {
      auto* e = nfse.WebService().GerarLote.Erros().New();
      e->Codigo = c;
      e->Descricao = std::string("d") + c;
    }
  };
  EXPECT_EQ(Executar("NFSE.GerarLoteRPS(\"[IdentificacaoRps]\r\nNumero=1\",1)"),
            "OK: \r\n[Erro01]\r\nCodigo=E1\r\nDescricao=dE1\r\n[Erro02]\r\nCodigo=E2\r\nDescricao=dE2");
  EXPECT_EQ(nfse.NotasFiscais().Count(), 0);
}

TEST_F(ComandosNFSe, EventQueriesAnswerOnlyWhatWasAsked) {
  const std::string cases[][2] = {
      {"NFSE.ConsultarEventoNFSe(K1)", "ConsultarEvento"},
      {"NFSE.ConsultarEventoNFSe(K1,e101101)", "ConsultarEvento"},
      {"NFSE.ConsultarEventoNFSe(K1,e101101,2)", "ConsultarEvento"},
  };
  for (const auto& c : cases) {
    provedor->Chamadas.clear();
    EXPECT_TRUE(Executar(c[0]).starts_with("OK: \r\n[ConsultarEvento]\r\nChaveNFSe=K1\r\n")) << c[0];
    EXPECT_EQ(provedor->Chamadas, (std::vector<std::string>{c[1]})) << c[0];
  }
  EXPECT_EQ(nfse.WebService().ConsultarEvento.nSeqEvento, 2);
  // A sequence without a type sends nothing, and the answer is not the
  // previous query's.
  provedor->Chamadas.clear();
  const std::string r = Executar("NFSE.ConsultarEventoNFSe(K1,,2)");
  EXPECT_TRUE(provedor->Chamadas.empty());
  EXPECT_TRUE(r.starts_with("OK: \r\n[ConsultarEvento]\r\nChaveNFSe=\r\n")) << r;
}

TEST_F(ComandosNFSe, ParametersWithoutACompetenceTakeTheComponentsToday) {
  nfse.Relogio = [] { return vero::rtl::EncodeDateTime(2029, 6, 7, 8, 9, 10, 0); };
  Executar("NFSE.ConsultarParametrosNFSe(1,0101)");
  EXPECT_EQ(nfse.WebService().ConsultarParam.Competencia, vero::rtl::EncodeDate(2029, 6, 7));
  Executar("NFSE.ConsultarParametrosNFSe(1,0101,05/04/2028)");
  EXPECT_EQ(nfse.WebService().ConsultarParam.Competencia, vero::rtl::EncodeDate(2028, 4, 5));
}

TEST_F(ComandosNFSe, ObterDANFSEAnswersTheDownloadInBase64) {
  provedor->AoExecutar = [&](const std::string& run) {
    if (run == "ObterDANFSE") nfse.WebService().ObterDANFSE.SetXmlRetorno("%PDF-1.4 x");
  };
  const std::string r = Executar("NFSE.ObterDANFSE(CHAVE)");
  EXPECT_EQ(nfse.WebService().ObterDANFSE.ChaveNFSe, "CHAVE");
  EXPECT_TRUE(r.starts_with("OK: \r\n[ConsultaNFSe]\r\n")) << r;
  EXPECT_NE(r.find("XmlRetorno=JVBERi0xLjQgeA==\r\n"), std::string::npos) << r;
}

TEST_F(ComandosNFSe, ConfigurationCommandsReachTheComponentAndTheStore) {
  EXPECT_EQ(Executar("NFSE.setversaodf"), "OK: ");
  EXPECT_EQ(nfse.Configuracoes().Geral().Versao(), dn::TVersaoNFSe::ve100);
  EXPECT_EQ(Executar("NFSE.SetVersaoDF(2.04)"), "OK: ");
  EXPECT_EQ(nfse.Configuracoes().Geral().Versao(), dn::TVersaoNFSe::ve204);
  // Kept in the store, so that reading the INI again keeps it.
  EXPECT_EQ(config->NFSe.VersaoNFSe, "2.04");
  EXPECT_EQ(Executar("NFSE.SetVersaoDF(2.5)"), "ERRO: Versão inválida: 2.5");
  EXPECT_EQ(config->NFSe.VersaoNFSe, "2.04");
  const std::pair<const char*, int> ambientes[] = {{"", 1}, {"x", 1}, {"1", 0}};
  for (const auto& [p, esperado] : ambientes) {
    EXPECT_EQ(Executar(std::string("NFSE.SetAmbiente(") + p + ")"), "OK: ") << p;
    EXPECT_EQ(config->DFe.WebService.Ambiente, esperado) << p;
  }
  EXPECT_EQ(Executar("NFSE.SetAmbiente(0)"), "ERRO: Ambiente Inválido: 0");
  EXPECT_EQ(Executar("NFSE.SetLayoutNFSe(2)"), "OK: ");
  EXPECT_EQ(nfse.Configuracoes().Geral().LayoutNFSe(), dn::TLayoutNFSe::lnfsPadraoNacionalv101);
  EXPECT_EQ(config->NFSe.LayoutProvedor, 2);
  // Another layout brings its own version: the kept one is dropped.
  EXPECT_EQ(config->NFSe.VersaoNFSe, "");
  EXPECT_EQ(Executar("NFSE.SetAutenticacaoNFSe(u,s)"), "OK: ");
  EXPECT_EQ(nfse.Configuracoes().Geral().Emitente().WSSenha, "s");
  EXPECT_EQ(nfse.Configuracoes().Geral().Emitente().WSChaveAcesso, "");
}

}  // namespace
}  // namespace vero::monitor::nfse
