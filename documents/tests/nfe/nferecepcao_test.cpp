// Sending notes through the component against the stand-in: synchronous
// and asynchronous authorisation give the same protocol and nfeProc, the
// processed note passes the schema and keeps a signature xmlsec1 accepts,
// the receipt query gives up after the configured tries, and each fault
// of the stand-in ends in its error.

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "ComponenteNFeTeste.h"
#include "documents/core/dfe/ProcDFe.h"
#include "documents/nfe/VozuNFeNotasFiscais.h"
#include "documents/tests/nfe/NotaDeTeste.h"
#include "foundation/dates/VozuUtilDateTime.h"
#include "foundation/runtime/DateTime.h"

namespace vero::documents::nfe::testes {
namespace {

class Envio : public ComponenteNFe {
 protected:
  // A note of its own number, issued by the certificate's company in
  // homologation, added to the component's list.
  NotaFiscal& NovaNota() {
    NotaFiscal& nota = nfe.NotasFiscais().Add();
    TNFe& n = nota.NFe();
    PreencherNota(n, 55, 4.00);
    n.ide.nNF = ++fNumero;
    n.ide.cNF = 20000000 + n.ide.nNF;
    n.ide.tpAmb = VozuDFeConversao::TVozuTipoAmbiente::taHomologacao;
    n.emit.CNPJCPF = vero::testsupport::cCNPJClienteSefaz;
    n.dest.CNPJCPF = "11222333000181";
    return nota;
  }

  // The processed note judged by xmllint (PL_010) and xmlsec1.
  void ConfereProcessada(const std::string& AXml) {
    pasta.Write("proc.xml", AXml);
    const auto valida = pasta.Run("xmllint --nonet --noout --schema '" + vero::testsupport::PastaSchemasNFe010() +
                                  "procNFe_v4.00.xsd' proc.xml 2>&1");
    EXPECT_EQ(valida.exitCode, 0) << valida.output;
    const auto assinatura = pasta.Run("xmlsec1 --verify --insecure --id-attr:Id infNFe proc.xml 2>&1");
    EXPECT_EQ(assinatura.exitCode, 0) << assinatura.output;
  }

  static std::string Campo(const std::string& AXml, const std::string& ATag) {
    return TextoEntre(AXml, "<" + ATag + ">", "</" + ATag + ">");
  }

  int Pedidos(const std::string& AServico) {
    int n = 0;
    for (const auto& p : servidor.Pedidos())
      if (p["caminho"].get<std::string>().find(AServico) != std::string::npos) ++n;
    return n;
  }

  inline static std::atomic<int> fNumero{7000};
};

struct Modo {
  const char* nome;
  bool sincrono;
  // Stems of the saved request and answer files, after the prefix.
  const char* pedido;
  const char* resposta;
};

class EnvioModo : public Envio, public ::testing::WithParamInterface<Modo> {};

TEST_P(EnvioModo, AuthorisesWrapsAsNFeProcAndSavesByTheFolderRules) {
  NotaFiscal& nota = NovaNota();
  const bool sincrono = GetParam().sincrono;
  nfe.Configuracoes().WebServices().SetAguardarConsultaRet(0);
  ASSERT_TRUE(nfe.Enviar("17", false, sincrono));

  TNFeRecepcao& envio = nfe.WebServices().Recepcao();
  EXPECT_EQ(envio.Lote(), "17");
  EXPECT_EQ(envio.cStat, sincrono ? 100 : 103);
  EXPECT_EQ(nota.cStat(), 100);
  EXPECT_EQ(nota.Msg(), "Autorizado o uso da NF-e");
  EXPECT_TRUE(nota.Confirmada());
  const std::string nProt = nota.NFe().procNFe.nProt;
  EXPECT_EQ(nProt.size(), 15u);
  if (sincrono) {
    EXPECT_EQ(envio.Protocolo, nProt);
    EXPECT_EQ(Pedidos("NFeRetAutorizacao4"), 0);
  } else {
    EXPECT_EQ(nfe.WebServices().RetRecepcao().Protocolo, nProt);
    EXPECT_EQ(nfe.WebServices().RetRecepcao().ChaveNFe, nota.NumID());
    EXPECT_EQ(nfe.WebServices().RetRecepcao().Recibo(), envio.Recibo());
    EXPECT_EQ(Pedidos("NFeRetAutorizacao4"), 1);
  }
  EXPECT_EQ(nfe.Status(), TStatusNFe::snOcioso);
  for (const auto& p : servidor.Pedidos()) EXPECT_TRUE(p["valido"].get<bool>()) << p["erro"];

  // The note now is its nfeProc, with the stand-in's protocol after it.
  const std::string& xml = nota.XMLOriginal();
  EXPECT_EQ(xml.find("<nfeProc versao=\"4.00\" xmlns=\"http://www.portalfiscal.inf.br/nfe\">"),
            xml.find("<nfeProc"));
  EXPECT_EQ(Campo(TextoEntre(xml, "<protNFe", "</protNFe>"), "nProt"), nProt);
  EXPECT_EQ(nota.XMLAssinado(), xml);
  ConfereProcessada(xml);

  // Request and answer under the batch (and the receipt) number; the note
  // under its key in the note folder.
  const std::string pedido = Salvo(std::string(GetParam().pedido) + ".xml", "17");
  EXPECT_NE(pedido.find("<idLote>17</idLote><indSinc>" + std::string(sincrono ? "1" : "0") + "</indSinc><NFe"),
            std::string::npos);
  EXPECT_NE(Salvo(std::string(GetParam().resposta) + ".xml", "17").find("<retEnviNFe"), std::string::npos);
  if (!sincrono) {
    EXPECT_NE(Salvo("ped-rec.xml", envio.Recibo()).find("<nRec>" + envio.Recibo() + "</nRec>"), std::string::npos);
    EXPECT_NE(Salvo("pro-rec.xml", envio.Recibo()).find("<cStat>104</cStat>"), std::string::npos);
  }
  const std::string arquivo = nota.NomeArq();
  EXPECT_EQ(arquivo, nota.CalcularNomeArquivoCompleto());
  EXPECT_EQ(std::filesystem::path(arquivo).filename().string(), nota.NumID() + "-nfe.xml");
  EXPECT_EQ(std::filesystem::path(arquivo).parent_path().string().rfind(pasta.Path("salvos"), 0), 0u) << arquivo;
  EXPECT_EQ(vero::testsupport::ReadWholeFile(arquivo), xml);

  // The authority's situation of the key is the protocol the note holds.
  TNFeEnvioWebService& consulta = nfe.WebServices().EnvioWebService();
  consulta.XMLEnvio = "<consSitNFe xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"4.00\"><tpAmb>2</tpAmb>"
                      "<xServ>CONSULTAR</xServ><chNFe>" + nota.NumID() + "</chNFe></consSitNFe>";
  consulta.URLEnvio = servidor.URL("NFeConsultaProtocolo4");
  consulta.SoapAction = "http://www.portalfiscal.inf.br/nfe/wsdl/NFeConsultaProtocolo4";
  ASSERT_TRUE(consulta.Executar());
  EXPECT_EQ(Campo(consulta.RetWS, "cStat"), "100");
  EXPECT_EQ(Campo(consulta.RetWS, "nProt"), nProt);
}

INSTANTIATE_TEST_SUITE_P(Modos, EnvioModo,
                         ::testing::Values(Modo{"sincrono", true, "env-lot", "pro-lot"},
                                           Modo{"assincrono", false, "env-lot", "rec"}),
                         [](const auto& info) { return std::string(info.param.nome); });

TEST_F(Envio, ARepeatedNoteIsRejectedWithTheAuthoritysText) {
  const int numero = NovaNota().NFe().ide.nNF;
  ASSERT_TRUE(nfe.Enviar("1", false, true));
  nfe.NotasFiscais().Clear();
  NotaFiscal& nota = NovaNota();
  nota.NFe().ide.nNF = numero;
  nota.NFe().ide.cNF = 20000000 + numero;
  try {
    nfe.Enviar("2", false, true);
    FAIL() << "sent twice";
  } catch (const EVozuDFeException& e) {
    EXPECT_EQ(e.Message(), "Rejeicao: Duplicidade de NF-e");
  }
  EXPECT_EQ(nfe.WebServices().Recepcao().cStat, 204);
  EXPECT_FALSE(nota.Confirmada());
  EXPECT_TRUE(nfe.WebServices().Recepcao().Protocolo.empty());
}

TEST_F(Envio, SingleReceiptQueryOnlyReports) {
  NovaNota();
  nfe.Configuracoes().WebServices().SetAguardarConsultaRet(0);
  ASSERT_TRUE(nfe.Enviar("4", false, false));
  const std::string recibo = nfe.WebServices().Recepcao().Recibo();
  const std::string chave = nfe.NotasFiscais().Items(0).NumID();
  nfe.NotasFiscais().Clear();
  NotaFiscal& outra = NovaNota();

  TNFeRecibo& consulta = nfe.WebServices().Recibo();
  consulta.Clear();
  consulta.SetRecibo(recibo);
  EXPECT_TRUE(consulta.Executar());
  EXPECT_EQ(consulta.cStat, 104);
  EXPECT_EQ(consulta.Msg, "Lote processado");
  ASSERT_EQ(consulta.Retorno().ProtDFe.Count(), 1);
  EXPECT_EQ(consulta.Retorno().ProtDFe.Items(0).chDFe, chave);
  EXPECT_EQ(consulta.Retorno().ProtDFe.Items(0).cStat, 100);
  EXPECT_EQ(outra.cStat(), 0);
  EXPECT_EQ(nfe.Status(), TStatusNFe::snOcioso);
  // Named by the batch's receipt once, by a time stamp the second time.
  int pedidos = 0;
  for (const auto& nome : Salvos())
    if (nome.size() > 12 && nome.compare(nome.size() - 12, 12, "-ped-rec.xml") == 0) ++pedidos;
  EXPECT_EQ(pedidos, 2);

  consulta.Clear();
  consulta.SetRecibo("351234567890123");
  EXPECT_FALSE(consulta.Executar());
  EXPECT_EQ(consulta.cStat, 106);
}

TEST_F(Envio, ReceiptQueryGivesUpAfterTheConfiguredTries) {
  NovaNota();
  auto& ws = nfe.Configuracoes().WebServices();
  ws.SetAguardarConsultaRet(0);
  ws.SetTentativas(2);
  // Below the floor: the queries are a second apart.
  ws.SetIntervaloTentativas(200);
  servidor.DefinirFalhas({{"nferetautorizacao4", {{"modo", "sempre105"}}}});
  const auto inicio = std::chrono::steady_clock::now();
  try {
    nfe.Enviar("5", false, false);
    FAIL() << "the receipt was never processed";
  } catch (const EVozuDFeException& e) {
    EXPECT_EQ(e.Message(), "Lote em processamento");
  }
  EXPECT_GE(std::chrono::steady_clock::now() - inicio, std::chrono::milliseconds(2000));
  EXPECT_EQ(Pedidos("NFeRetAutorizacao4"), 3);
  EXPECT_EQ(nfe.WebServices().RetRecepcao().cStat, 105);
  EXPECT_EQ(nfe.Status(), TStatusNFe::snOcioso);
  EXPECT_FALSE(nfe.NotasFiscais().Items(0).Confirmada());
}

TEST_F(Envio, ListChecksComeBeforeAnyRequest) {
  try {
    nfe.Enviar("1");
    FAIL();
  } catch (const EVozuDFeException& e) {
    EXPECT_EQ(e.Message(), "ERRO: Nenhuma NF-e adicionada ao Lote");
  }
  for (int i = 0; i < 51; ++i) nfe.NotasFiscais().Add();
  try {
    nfe.Enviar("1");
    FAIL();
  } catch (const EVozuDFeException& e) {
    EXPECT_EQ(e.Message(), "ERRO: Conjunto de NF-e transmitidas (máximo de 50 NF-e) excedido. Quantidade atual: 51");
  }
  EXPECT_TRUE(servidor.Pedidos().empty());
}

TEST_F(Envio, ANoteOfAnotherEnvironmentIsRefused) {
  NotaFiscal& nota = NovaNota();
  nota.NFe().ide.tpAmb = VozuDFeConversao::TVozuTipoAmbiente::taProducao;
  try {
    nfe.Enviar("1", false, true);
    FAIL();
  } catch (const EVozuDFeException& e) {
    EXPECT_EQ(e.Message(),
              "Ambiente do XML (tpAmb) é diferente do configurado no Componente (Configuracoes.WebServices.Ambiente)");
  }
  EXPECT_TRUE(servidor.Pedidos().empty());
}

TEST_F(Envio, ZippedBatchGoesInTheZipElementWithTheZipAction) {
  NotaFiscal& nota = NovaNota();
  nota.Assinar();
  TNFeRecepcao& envio = nfe.WebServices().Recepcao();
  envio.Clear();
  envio.SetLote("3");
  envio.Sincrono = true;
  envio.Zipado = true;
  envio.Executar();
  EXPECT_EQ(envio.SoapAction, "http://www.portalfiscal.inf.br/nfe/wsdl/NFeAutorizacao4/nfeAutorizacaoLoteZIP");
  EXPECT_EQ(envio.BodyElement, "nfeDadosMsgZip");
  const auto pedidos = servidor.Pedidos();
  ASSERT_EQ(pedidos.size(), 1u);
  EXPECT_EQ(pedidos[0]["elemento"], "nfeDadosMsgZip");
  EXPECT_TRUE(pedidos[0]["valido"].get<bool>()) << pedidos[0]["erro"];
  EXPECT_EQ(envio.cStat, 100) << envio.Msg;
  EXPECT_TRUE(nota.Confirmada());
}

// The time of an accepted batch is the answer's, beside its receipt.
TEST_F(Envio, AsynchronousSendingTakesTheTimeBesideTheReceipt) {
  NovaNota();
  nfe.Configuracoes().WebServices().SetAguardarConsultaRet(0);
  const vero::rtl::TDateTime antes = vero::rtl::IncSecond(vero::rtl::Now(), -1);
  std::vector<std::string> log;
  nfe.OnGerarLog = [&](const std::string& AMsg, bool&) { log.push_back(AMsg); };
  ASSERT_TRUE(nfe.Enviar("21", false, false));
  TNFeRecepcao& envio = nfe.WebServices().Recepcao();
  EXPECT_EQ(envio.cStat, 103);
  const std::string resposta = Salvo("rec.xml", "21");
  const std::string dh = Campo(resposta, "dhRecbto");
  // Beside infRec, as the authorities write it; none inside.
  ASSERT_FALSE(dh.empty()) << resposta;
  EXPECT_EQ(Campo(TextoEntre(resposta, "<infRec>", "</infRec>"), "dhRecbto"), "");
  EXPECT_EQ(vero::rtl::FormatDateTime("yyyy-mm-dd\"T\"hh:nn:ss", envio.dhRecbto), dh.substr(0, 19));
  // The stand-in writes Brasília time: after a moment before the sending
  // (given the host's offset from Brasília's).
  const double deslocamento = (-180 - vero::rtl::LocalUTCOffsetMinutes()) / 1440.0;
  EXPECT_GE(envio.dhRecbto, antes + deslocamento) << dh;
  const std::string esperada = "Recebimento: " + vero::foundation::FormatDateTimeBr(envio.dhRecbto) + " \r\n";
  EXPECT_TRUE(std::any_of(log.begin(), log.end(), [&](const std::string& l) { return l.find(esperada) != std::string::npos; }))
      << esperada;
}

// An answer that names another note or another batch is refused, and
// settles nothing.
TEST_F(Envio, ASynchronousAnswerForAnotherNoteIsRefused) {
  NotaFiscal& nota = NovaNota();
  nota.Assinar();
  const std::string outra = "35261206157250000116550010000000071000000070";
  servidor.DefinirFalhas({{"nfeautorizacao4", {{"modo", "outraChave"}, {"chave", outra}}}});
  try {
    nfe.Enviar("22", false, true);
    FAIL() << "taken";
  } catch (const EVozuDFeException& e) {
    EXPECT_EQ(e.Message(), "Resposta de outro documento: chave pedida " + nota.NumID() + ", chave recebida " + outra + ".");
  }
  EXPECT_FALSE(nota.Confirmada());
  EXPECT_TRUE(nfe.WebServices().Recepcao().Protocolo.empty());
  EXPECT_EQ(nfe.Status(), TStatusNFe::snOcioso);
}

TEST_F(Envio, AReceiptAnswerForAnotherBatchIsRefused) {
  NovaNota();
  nfe.Configuracoes().WebServices().SetAguardarConsultaRet(0);
  ASSERT_TRUE(nfe.Enviar("23", false, false));
  const std::string primeiro = nfe.WebServices().Recepcao().Recibo();

  // The single query.
  TNFeRecibo& consulta = nfe.WebServices().Recibo();
  consulta.Clear();
  consulta.SetRecibo("351234567890123");
  servidor.DefinirFalhas({{"nferetautorizacao4", {{"modo", "outroRecibo"}, {"recibo", primeiro}}}});
  try {
    consulta.Executar();
    FAIL() << "taken";
  } catch (const EVozuDFeException& e) {
    EXPECT_EQ(e.Message(), "Resposta de outro lote: recibo pedido 351234567890123, recibo recebido " + primeiro + ".");
  }

  // The query after a sending: the first batch's protocols reach no note.
  nfe.NotasFiscais().Clear();
  NotaFiscal& nota = NovaNota();
  try {
    nfe.Enviar("24", false, false);
    FAIL() << "taken";
  } catch (const EVozuDFeException& e) {
    const std::string segundo = nfe.WebServices().Recepcao().Recibo();
    ASSERT_NE(segundo, primeiro);
    EXPECT_EQ(e.Message(), "Resposta de outro lote: recibo pedido " + segundo + ", recibo recebido " + primeiro + ".");
  }
  EXPECT_FALSE(nota.Confirmada());
  EXPECT_TRUE(nfe.WebServices().RetRecepcao().ChaveNFe.empty());
  EXPECT_EQ(nfe.Status(), TStatusNFe::snOcioso);
}

struct Falha {
  const char* servico;
  const char* modo;
  const char* mensagem;
  // The whole message, or a part of it.
  bool exata;
};

class EnvioFalha : public Envio, public ::testing::WithParamInterface<Falha> {};

TEST_P(EnvioFalha, IsAnErrorAndTheNoteStaysUnauthorised) {
  NotaFiscal& nota = NovaNota();
  const Falha& f = GetParam();
  servidor.DefinirFalhas({{f.servico, {{"modo", f.modo}, {"segundos", 8}}}});
  auto& ws = nfe.Configuracoes().WebServices();
  ws.SetAguardarConsultaRet(0);
  if (std::string(f.modo) == "atraso") ws.SetTimeOut(1500);
  std::vector<std::string> log;
  nfe.OnGerarLog = [&](const std::string& AMsg, bool&) { log.push_back(AMsg); };
  const bool sincrono = std::string(f.servico) == "nfeautorizacao4";
  try {
    nfe.Enviar("9", false, sincrono);
    FAIL() << "no error";
  } catch (const EVozuDFeException& e) {
    if (f.exata)
      EXPECT_EQ(e.Message(), f.mensagem);
    else
      EXPECT_NE(e.Message().find(f.mensagem), std::string::npos) << e.Message();
    EXPECT_TRUE(std::find(log.begin(), log.end(), "ERRO: " + e.Message()) != log.end());
  }
  EXPECT_FALSE(nota.Confirmada());
  EXPECT_TRUE(nota.NFe().procNFe.nProt.empty());
  EXPECT_EQ(nfe.Status(), TStatusNFe::snOcioso);
}

INSTANTIATE_TEST_SUITE_P(
    Falhas, EnvioFalha,
    ::testing::Values(Falha{"nfeautorizacao4", "vazio", "Erro ao obter resposta do webservice.", false},
                      Falha{"nfeautorizacao4", "http500", "Erro HTTP: 500", false},
                      Falha{"nfeautorizacao4", "atraso", "Connection Time Out", true},
                      Falha{"nfeautorizacao4", "reset", "Erro Interno: ", false},
                      // Unreadable: the answer's status stays 0 and its empty text is raised.
                      Falha{"nfeautorizacao4", "semTpAmb", "", true},
                      Falha{"nferetautorizacao4", "vazio", "Erro ao obter resposta do webservice.", false},
                      Falha{"nferetautorizacao4", "reset", "Erro Interno: ", false}),
    [](const auto& info) { return std::string(info.param.servico) + "_" + info.param.modo; });

}  // namespace
}  // namespace vero::documents::nfe::testes
