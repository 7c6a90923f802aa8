// Pronim's own API, made by the factory for a Pronim city with the own-API
// flag: the lot of DPS and the event request posted packed to the
// stand-in's REST row "pronim_api" (each DPS judged there by the national
// schema, each signature by xmlsec1), the DPS, NFS-e and event queries by
// GET at the system's paths, and the system's replies read.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "documents/nfse/VozuNFSeX.h"
#include "documents/nfse/providers/PadraoNacional/PadraoNacionalProvider.h"
#include "documents/nfse/providers/Pronim/PronimAPIPropriaProvider.h"
#include "documents/nfse/providers/VozuNFSeXProviderManager.h"
#include "documents/tests/nfse/ComponenteNFSeTeste.h"
#include "foundation/compress/ViveZorizize.h"
#include "foundation/runtime/DateTime.h"
#include "foundation/text/VozuBase64.h"
#include "testsupport/ServidorSefaz.h"
#include "testsupport/ToolSandbox.h"

namespace vero::documents::nfse::testes {
namespace {

namespace ts = vero::testsupport;
using conv::TMetodo;

const std::string kEsquemas = std::string(VERO_TESTDATA_DIR) + "/xsd-nfse/PATCHED-for-libxml2/";
const std::string kChave = "23140031100006672992383000000000004625120025708585";

std::string Desempacotar(const std::string& b64) {
  return vero::foundation::DeCompress(vero::foundation::DecodeBase64(b64));
}

class ProvedorPronimAPI : public ::testing::Test {
 protected:
  void Configurar(const std::string& base) {
    servidor.Reiniciar();
    pastaServidor = servidor.Pasta().string();
    std::filesystem::remove(pastaServidor + "/nfse_rest.jsonl");
    const std::string ini = pasta.Path("servicos.ini");
    std::ofstream(ini) << "[Pronim]\nVersao=1.00\n\n[4321709]\nNome=Tres Coroas\nUF=RS\nProvedor=Pronim\nVersao=1.01\n"
                       << "Params=APIPropria:\nHomRecepcionar=" << base << "\nHomEnviarEvento=" << base << "\n";
    auto& conf = nfse.Configuracoes();
    PrepararComponenteNFSe(nfse, ini, pasta.Path("notas"), servidor.ArquivoAC(), true);
    conf.Arquivos().SetPathSchemas(kEsquemas);
    conf.Geral().SetMontarPathSchema(false);
    conf.Geral().Emitente().CNPJ = "06.157.250/0001-16";
    conf.WebServices().SetUF("RS");
    conf.WebServices().TimeZoneConf().SetModoDeteccao(vero::foundation::TTimeZoneModoDeteccao::tzVKN);
    conf.WebServices().SetSalvar(true);
    conf.Arquivos().SetSalvar(true);
    conf.Arquivos().SetPathSalvar(pasta.Path("salvos"));
    conf.Geral().SetCodigoMunicipio(4321709);
    provedor = dynamic_cast<TVozuNFSeProviderPronimAPIPropria*>(nfse.Provider());
    ASSERT_NE(provedor, nullptr);
  }
  std::vector<nlohmann::json> Pedidos() const {
    std::vector<nlohmann::json> r;
    std::ifstream f(pastaServidor + "/nfse_rest.jsonl");
    for (std::string linha; std::getline(f, linha);)
      if (!linha.empty()) r.push_back(nlohmann::json::parse(linha));
    return r;
  }
  void Notas(std::initializer_list<const char*> numeros) {
    nfse.NotasFiscais().Clear();
    for (const char* n : numeros) PreencherDpsComponente(nfse.NotasFiscais().New().NFSe(), n);
  }
  void Evento(TtpEvento tipo, int cMotivo) {
    TpedRegEvento& ped = nfse.WebService().EnviarEvento.InfEvento().pedRegEvento();
    ped.chNFSe = kChave;
    ped.tpAmb = 2;
    ped.verAplic = "Vero 1.0";
    ped.dhEvento = vero::rtl::EncodeDateTime(2026, 12, 29, 9, 0, 0, 0);
    ped.tpEvento = tipo;
    ped.cMotivo = cMotivo;
    ped.xMotivo = "Servico & valor <errados> \"ditos\"";
    ped.chSubstituta = "23140031100006672992383000000000004725120025708585";
  }

  ts::TServidorSefaz& servidor = ts::TServidorSefaz::Instancia();
  ts::TToolSandbox pasta{"vero-nfse-pronim-api"};
  std::string pastaServidor;
  TVozuNFSeX nfse;
  TVozuNFSeProviderPronimAPIPropria* provedor = nullptr;
};

TEST(FabricaPronimAPI, APIPropriaEmQualquerVersao) {
  TVozuNFSeX nfse;
  for (TVersaoNFSe v : {TVersaoNFSe::ve100, TVersaoNFSe::ve202, TVersaoNFSe::ve204}) {
    const auto p = TVozuNFSeXProviderManager::GetProvider(nfse, conv::TnfseProvedor::proPronim, v, true);
    EXPECT_NE(dynamic_cast<TVozuNFSeProviderPronimAPIPropria*>(p.get()), nullptr);
  }
}

// The packing the lot is made of, on its own: one entry per DPS, each
// the DPS without line breaks, gzipped and in Base64.
TEST(LotePronim, UmaEntradaPorDps) {
  const std::vector<std::string> dps = {"<DPS>\r\n<a>1</a></DPS>", "<DPS><b>&amp;</b>\n</DPS>"};
  const auto corpo = nlohmann::json::parse(EmpacotarLotePronim(dps));
  ASSERT_EQ(corpo.size(), 1u);
  ASSERT_TRUE(corpo["loteXmlGZipB64"].is_array());
  ASSERT_EQ(corpo["loteXmlGZipB64"].size(), 2u);
  EXPECT_EQ(Desempacotar(corpo["loteXmlGZipB64"][0]), "<DPS><a>1</a></DPS>");
  EXPECT_EQ(Desempacotar(corpo["loteXmlGZipB64"][1]), "<DPS><b>&amp;</b></DPS>");
  EXPECT_EQ(EmpacotarLotePronim(dps), CorpoLotePronim(EntradasLotePronim(dps)));
}

TEST_F(ProvedorPronimAPI, ConfiguracaoSemValidacao) {
  Configurar(servidor.URLNFSe("rest/pronim_api"));
  EXPECT_FALSE(provedor->GetConfigSchemas().Validar);
  EXPECT_EQ(provedor->GetConfigGeral().ModoEnvio, TmodoEnvio::meUnitario);
  EXPECT_TRUE(provedor->GetConfigAssinar().RpsGerarNFSe);
}

// Emission of two notes, the queries by DPS, by key and of events, and a
// cancellation event: each at its path with its method, the packed
// documents valid and signed, the replies read.
TEST_F(ProvedorPronimAPI, EmissaoConsultasEEventoPelaAPIDoSistema) {
  Configurar(servidor.URLNFSe("rest/pronim_api"));
  TWebServices& ws = nfse.WebService();
  Notas({"46", "47"});
  provedor->Emite();
  ASSERT_TRUE(ws.Emite.Sucesso) << ErrosDaRespostaNFSe(ws.Emite);
  EXPECT_EQ(ws.Emite.MaxRps, 50);
  EXPECT_EQ(ws.Emite.NumeroNota, "46");
  EXPECT_EQ(ws.Emite.IdNota, "NFS" + kChave);
  EXPECT_EQ(ws.Emite.CodigoVerificacao, kChave);
  EXPECT_EQ(vero::rtl::FormatDateTime("yyyy-mm-dd hh:nn", ws.Emite.Data), "2025-12-15 11:11");
  ASSERT_EQ(ws.Emite.Resumos().Count(), 1);
  EXPECT_EQ(ws.Emite.Resumos()[0]->idNota, "DPS231400310000667299238300001000000000000046");
  EXPECT_EQ(ws.Emite.Resumos()[0]->Link, kChave);
  EXPECT_NE(ws.Emite.Resumos()[0]->ArquivoXml.find("<nNFSe>46</nNFSe>"), std::string::npos);
  // The note of DPS 46 holds the NFS-e; 47 none.
  EXPECT_NE(nfse.NotasFiscais().Items(0).XmlNfse.find("<nNFSe>46</nNFSe>"), std::string::npos);
  EXPECT_EQ(nfse.NotasFiscais().Items(1).XmlNfse, "");

  ws.ConsultaNFSeporRps.NumRPS = "46";
  ws.ConsultaNFSeporRps.Serie = "1";
  provedor->ConsultaNFSeporRps();
  ASSERT_TRUE(ws.ConsultaNFSeporRps.Sucesso) << ErrosDaRespostaNFSe(ws.ConsultaNFSeporRps);
  EXPECT_EQ(ws.ConsultaNFSeporRps.NumeroNota, "46");
  ASSERT_EQ(ws.ConsultaNFSeporRps.Resumos().Count(), 1);
  EXPECT_EQ(ws.ConsultaNFSeporRps.Resumos()[0]->Link, kChave);

  ws.ConsultaNFSe.InfConsultaNFSe().tpConsulta = TtpConsulta::tcPorChave;
  ws.ConsultaNFSe.InfConsultaNFSe().ChaveNFSe = kChave;
  provedor->ConsultaNFSe();
  ASSERT_TRUE(ws.ConsultaNFSe.Sucesso) << ErrosDaRespostaNFSe(ws.ConsultaNFSe);
  // "total" says 2, one is there: the one there is is read.
  ASSERT_EQ(ws.ConsultaNFSe.Resumos().Count(), 1);
  EXPECT_EQ(ws.ConsultaNFSe.Situacao, "1");

  Evento(TtpEvento::teCancelamento, 1);
  provedor->EnviarEvento();
  ASSERT_TRUE(ws.EnviarEvento.Sucesso) << ErrosDaRespostaNFSe(ws.EnviarEvento);
  EXPECT_TRUE(ws.EnviarEvento.SucessoCanc);
  EXPECT_EQ(ws.EnviarEvento.DescSituacao, "Nota Cancelada");
  EXPECT_EQ(ws.EnviarEvento.IdEvento, kChave + "101101001");
  EXPECT_EQ(ws.EnviarEvento.IdNota, kChave);
  EXPECT_EQ(ws.EnviarEvento.InfEvento().pedRegEvento().ID, kChave + "101101");
  EXPECT_NE(ws.EnviarEvento.ArquivoSalvo.find(kChave + "101101001-procEveNFSe"), std::string::npos)
      << ws.EnviarEvento.ArquivoSalvo;

  ws.ConsultarEvento.ChaveNFSe = kChave;
  provedor->ConsultarEvento();
  ASSERT_TRUE(ws.ConsultarEvento.Sucesso) << ErrosDaRespostaNFSe(ws.ConsultarEvento);
  ASSERT_EQ(ws.ConsultarEvento.Resumos().Count(), 2);
  EXPECT_EQ(ws.ConsultarEvento.Resumos()[0]->TipoEvento, "e101101");
  EXPECT_EQ(ws.ConsultarEvento.Resumos()[1]->TipoEvento, "e105102");
  EXPECT_EQ(ws.ConsultarEvento.Resumos()[1]->TipoDocumento,
            "Evento de " + tpEventoToDesc(TtpEvento::teCancelamentoSubstituicao));
  // The second event's values stay.
  EXPECT_EQ(ws.ConsultarEvento.IdEvento, kChave + "105102001");
  EXPECT_EQ(ws.ConsultarEvento.tpEvento, TtpEvento::teCancelamentoSubstituicao);
  EXPECT_FALSE(ws.ConsultarEvento.SucessoCanc);
  EXPECT_NE(ws.ConsultarEvento.XmlRetorno().find("105102001"), std::string::npos);

  const auto pedidos = Pedidos();
  ASSERT_EQ(pedidos.size(), 5u);
  const struct {
    const char* operacao;
    const char* metodo;
    std::string caminho;
  } esperados[] = {
      {"EnviarLote", "POST", "/nfse/rest/pronim_api/EnviarSincrono"},
      {"ConsultarDPS", "GET", "/nfse/rest/pronim_api/ConsultarDPS/06157250000116/1/46"},
      {"ConsultarNFSe", "GET", "/nfse/rest/pronim_api/ConsultarNFSe/" + kChave},
      {"EnviarEvento", "POST", "/nfse/rest/pronim_api/EnviarSincrono"},
      {"ConsultarEventos", "GET", "/nfse/rest/pronim_api/ConsultarEventos/" + kChave},
  };
  for (size_t i = 0; i < pedidos.size(); ++i) {
    SCOPED_TRACE(esperados[i].operacao);
    const auto& p = pedidos[i];
    EXPECT_EQ(p["recusa"], "");
    EXPECT_EQ(p["operacao"], esperados[i].operacao);
    EXPECT_EQ(p["metodo"], esperados[i].metodo);
    EXPECT_EQ(p["caminho"], esperados[i].caminho);
  }
  // Each DPS its own entry, each valid and signed.
  ASSERT_EQ(pedidos[0]["mensagens"].size(), 2u);
  for (const auto& m : pedidos[0]["mensagens"]) {
    EXPECT_EQ(m["valido"], true) << m["erro_xsd"];
    EXPECT_EQ(m["assinado"], true) << m["erro_assinatura"];
    EXPECT_EQ(m["mensagem"].get<std::string>().find('\n'), std::string::npos);
  }
  EXPECT_NE(pedidos[0]["mensagens"][1]["mensagem"].get<std::string>().find("<nDPS>47</nDPS>"), std::string::npos);
  // The event in the same wrapper, signed, its reason as text, its
  // author the issuer's CNPJ digits, no request number element.
  ASSERT_EQ(pedidos[3]["mensagens"].size(), 1u);
  const std::string ev = pedidos[3]["mensagens"][0]["mensagem"];
  EXPECT_EQ(pedidos[3]["mensagens"][0]["assinado"], true) << pedidos[3]["mensagens"][0]["erro_assinatura"];
  EXPECT_NE(ev.find("<infPedReg Id=\"PRE" + kChave + "101101\">"), std::string::npos) << ev;
  EXPECT_NE(ev.find("<CNPJAutor>06157250000116</CNPJAutor>"), std::string::npos) << ev;
  EXPECT_NE(ev.find("<e101101><xDesc>" + tpEventoToDesc(TtpEvento::teCancelamento) +
                    "</xDesc><cMotivo>1</cMotivo><xMotivo>Servico &amp; valor &lt;errados&gt; \"ditos\"</xMotivo>"
                    "</e101101>"),
            std::string::npos)
      << ev;
  EXPECT_NE(ev.find("<dhEvento>2026-12-29T09:00:00-03:00</dhEvento>"), std::string::npos) << ev;
  EXPECT_EQ(ev.find("nPedRegEvento"), std::string::npos) << ev;
}

// The reason group of each kind of event; a rejection's sits in infRej, as
// the national event schema (TE203206) requires.
TEST_F(ProvedorPronimAPI, MotivoPorTipoDeEvento) {
  Configurar(servidor.URLNFSe("rest/pronim_api"));
  const struct {
    TtpEvento tipo;
    std::string grupo;
    bool rejeicao;
  } casos[] = {
      {TtpEvento::teCancelamentoSubstituicao,
       "<cMotivo>01</cMotivo><xMotivo>Servico &amp; valor &lt;errados&gt; \"ditos\"</xMotivo>"
       "<chSubstituta>23140031100006672992383000000000004725120025708585</chSubstituta></e105102>",
       false},
      {TtpEvento::teCancelamento, "</xDesc><cMotivo>1</cMotivo><xMotivo>", false},
      {TtpEvento::teRejeicaoTomador,
       "</xDesc><infRej><cMotivo>1</cMotivo><xMotivo>Servico &amp; valor &lt;errados&gt; \"ditos\"</xMotivo>"
       "</infRej></e203206>",
       true},
      {TtpEvento::teConfirmacaoPrestador, "</xDesc></e202201>", false},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(tpEventoToStr(c.tipo));
    Evento(c.tipo, 1);
    provedor->EnviarEvento();
    const auto pedidos = Pedidos();
    ASSERT_FALSE(pedidos.empty());
    const std::string ev = pedidos.back()["mensagem"];
    EXPECT_NE(ev.find(c.grupo), std::string::npos) << ev;
    if (!c.rejeicao) { EXPECT_EQ(ev.find("infRej"), std::string::npos) << ev; }
  }
}

TEST_F(ProvedorPronimAPI, PedidosRecusadosAntesDeSair) {
  Configurar(servidor.URLNFSe("rest/pronim_api"));
  TWebServices& ws = nfse.WebService();
  nfse.NotasFiscais().Clear();
  for (int i = 0; i < 51; ++i) PreencherDpsComponente(nfse.NotasFiscais().New().NFSe(), std::to_string(100 + i));
  provedor->GetConfigGeral().MaxRpsUnitario = 1;
  provedor->Emite();
  EXPECT_EQ(ErrosDaRespostaNFSe(ws.Emite),
            "X003 Conjunto de DPS transmitidos (máximo de 50 DPS) excedido. Quantidade atual: 51\n");
  nfse.NotasFiscais().Clear();
  provedor->Emite();
  EXPECT_EQ(ErrosDaRespostaNFSe(ws.Emite), "X002 Nenhum RPS adicionado ao componente.\n");

  const struct {
    const char* numero;
    const char* serie;
    const char* erros;
  } rps[] = {{"", "1", "X102 Número do RPS/DPS não informado.\n"},
             {"46", "", "X103 Série do Rps não informada.\n"},
             {"../46", "1", "X102 Número do RPS/DPS não informado.\n"},
             {"46", "1?x=1", "X103 Série do Rps não informada.\n"}};
  for (const auto& c : rps) {
    ws.ConsultaNFSeporRps.NumRPS = c.numero;
    ws.ConsultaNFSeporRps.Serie = c.serie;
    provedor->ConsultaNFSeporRps();
    EXPECT_EQ(ErrosDaRespostaNFSe(ws.ConsultaNFSeporRps), c.erros);
  }
  ws.ConsultarEvento.ChaveNFSe = "";
  provedor->ConsultarEvento();
  EXPECT_EQ(ErrosDaRespostaNFSe(ws.ConsultarEvento), "X118 Chave da NFSe não informada.\n");
  ws.ConsultaNFSe.InfConsultaNFSe().tpConsulta = TtpConsulta::tcPorChave;
  ws.ConsultaNFSe.InfConsultaNFSe().ChaveNFSe = "a/../b";
  provedor->ConsultaNFSe();
  EXPECT_EQ(ErrosDaRespostaNFSe(ws.ConsultaNFSe), "X118 Chave da NFSe não informada.\n");
  Evento(TtpEvento::teCancelamento, 1);
  ws.EnviarEvento.InfEvento().pedRegEvento().chNFSe = "";
  provedor->EnviarEvento();
  EXPECT_EQ(ErrosDaRespostaNFSe(ws.EnviarEvento), "X004 Nenhum Evento adicionado ao componente\n");
  EXPECT_TRUE(Pedidos().empty());
}

// The system's replies, from the echo route: what each run reports.
TEST_F(ProvedorPronimAPI, RespostasDoSistema) {
  Configurar(servidor.URLNFSe("servico"));
  TWebServices& ws = nfse.WebService();
  const auto lerArquivo = [](const std::string& nome) {
    std::ifstream f(std::string(VERO_TESTDATA_DIR) + "/nfse-rest/pronim_api/" + nome);
    return std::string(std::istreambuf_iterator<char>(f), {});
  };
  // A lot whose first entry failed and whose second brought no NFS-e.
  servidor.DefinirRespostaNFSe(200, lerArquivo("EnviarLoteErro.json"), "application/json");
  Notas({"46"});
  provedor->Emite();
  EXPECT_EQ(ErrosDaRespostaNFSe(ws.Emite), "E0014 DPS & <duplicada>\n");
  EXPECT_EQ(ws.Emite.Resumos().Count(), 2);
  // No lot: nothing to read, nothing wrong.
  servidor.DefinirRespostaNFSe(200, "{\"dataHoraProcessamento\":\"2026-12-29T09:30:00-03:00\"}", "application/json");
  provedor->Emite();
  EXPECT_TRUE(ws.Emite.Sucesso) << ErrosDaRespostaNFSe(ws.Emite);
  EXPECT_EQ(ws.Emite.Resumos().Count(), 0);
  // A page instead of JSON is the client's error reply.
  servidor.DefinirRespostaNFSe(500, "Erro interno", "text/plain");
  provedor->Emite();
  EXPECT_FALSE(ws.Emite.Sucesso);
  EXPECT_NE(ErrosDaRespostaNFSe(ws.Emite).find("E9999"), std::string::npos) << ErrosDaRespostaNFSe(ws.Emite);

  ws.ConsultarEvento.ChaveNFSe = kChave;
  servidor.DefinirRespostaNFSe(200, "[]", "application/json");
  provedor->ConsultarEvento();
  EXPECT_EQ(ErrosDaRespostaNFSe(ws.ConsultarEvento), "X201 WebService retornou um XML vazio.\n");
  // An empty body the transport refuses already.
  servidor.DefinirRespostaNFSe(200, "", "application/json");
  provedor->ConsultarEvento();
  EXPECT_NE(ErrosDaRespostaNFSe(ws.ConsultarEvento).find("WebService retornou um XML vazio."), std::string::npos);
  EXPECT_FALSE(ws.ConsultarEvento.Sucesso);
  // A damaged entry is one error; the next one is still read.
  servidor.DefinirRespostaNFSe(
      200, "[{\"tipo\":\"101101\",\"xmlGZipB64\":\"@@@\"}," + nlohmann::json::parse(lerArquivo("ConsultarEventos.json"))[1].dump() + "]",
      "application/json");
  provedor->ConsultarEvento();
  EXPECT_EQ(ErrosDaRespostaNFSe(ws.ConsultarEvento).rfind("X999 Erro de Conexão: ", 0), 0u)
      << ErrosDaRespostaNFSe(ws.ConsultarEvento);
  EXPECT_EQ(ws.ConsultarEvento.IdEvento, kChave + "105102001");

  // The query by key as a PDF: saved, no JSON read.
  ws.ConsultaNFSe.InfConsultaNFSe().tpConsulta = TtpConsulta::tcPorChave;
  ws.ConsultaNFSe.InfConsultaNFSe().ChaveNFSe = kChave;
  ws.ConsultaNFSe.InfConsultaNFSe().tpRetorno = TtpRetorno::trPDF;
  servidor.DefinirRespostaNFSe(200, "%PDF-1.4\n%fim\n", "application/pdf");
  provedor->ConsultaNFSe();
  EXPECT_TRUE(ws.ConsultaNFSe.Sucesso) << ErrosDaRespostaNFSe(ws.ConsultaNFSe);
  EXPECT_NE(ws.ConsultaNFSe.ArquivoSalvo.find("-nfse.pdf"), std::string::npos) << ws.ConsultaNFSe.ArquivoSalvo;
  ws.ConsultaNFSe.InfConsultaNFSe().tpRetorno = TtpRetorno::trXml;
  servidor.DefinirRespostaNFSe(200, "{\"total\":1}", "application/json");
  provedor->ConsultaNFSe();
  EXPECT_EQ(ErrosDaRespostaNFSe(ws.ConsultaNFSe), "X202 Lista de NFSe não encontrada! (ListaNfse)\n");
}

}  // namespace
}  // namespace vero::documents::nfse::testes
