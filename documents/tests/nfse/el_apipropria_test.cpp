// EL's own API made by the factory for an EL city with the own-API flag:
// against the EL stand-in (the national services behind a "token" query,
// EL's event judged by the national event schema and xmlsec1) for the
// emission and the cancellation event, and on the echo route for the
// event's forms and the answers that are no JSON.

#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "documents/nfse/VozuNFSeX.h"
#include "documents/nfse/providers/EL/ELAPIPropriaProvider.h"
#include "documents/tests/nfse/ComponenteNFSeTeste.h"
#include "foundation/compress/ViveZorizize.h"
#include "foundation/runtime/DateTime.h"
#include "foundation/text/VozuBase64.h"
#include "testsupport/PedidosGravados.h"
#include "testsupport/ServidorSefaz.h"
#include "testsupport/ToolSandbox.h"

namespace vero::documents::nfse::testes {
namespace {

namespace ts = vero::testsupport;
using E = TtpEvento;

const char* kChave = "Ch\"&<ave 1";

class ProvedorELAPI : public ::testing::Test {
 protected:
  void Configurar(const std::string& ARota) {
    servidor.Reiniciar();
    std::filesystem::remove(servidor.Pasta() / "nfse_elapi.jsonl");
    const std::string ini = pasta.Path("servicos.ini");
    std::ofstream(ini) << "[3000001]\nNome=Cidade Teste\nUF=SP\nProvedor=EL\nVersao=1.01\nParams=APIPropria:\n"
                       << "HomRecepcionar=" << servidor.URLNFSe(ARota) << "\n";
    PrepararComponenteNFSe(nfse, ini, pasta.Path("notas"), servidor.ArquivoAC(), true);
    auto& conf = nfse.Configuracoes();
    conf.Geral().SetVersao(TVersaoNFSe::ve101);
    conf.Geral().Emitente().CNPJ = ts::cCNPJClienteSefaz;
    conf.Geral().Emitente().WSChaveAcesso = kChave;
    conf.WebServices().SetUF("SP");
    conf.WebServices().TimeZoneConf().SetModoDeteccao(vero::foundation::TTimeZoneModoDeteccao::tzVKN);
    conf.Arquivos().SetSalvar(true);
    conf.Arquivos().SetPathSalvar(pasta.Path("salvos"));
    conf.Geral().SetCodigoMunicipio(3000001);
    nfse.CriarProvedor();
    provedor = dynamic_cast<TVozuNFSeProviderELAPIPropria*>(nfse.Provider());
    ASSERT_NE(provedor, nullptr);
  }
  std::vector<nlohmann::json> PedidosEL() const {
    return ts::LerPedidosGravados(servidor.Pasta() / "nfse_elapi.jsonl");
  }
  TNFSeEnviarEventoResponse& Evento(const std::string& chave, E tipo, int cMotivo = 1) {
    TNFSeEnviarEventoResponse& r = nfse.WebService().EnviarEvento;
    TpedRegEvento& ped = r.InfEvento().pedRegEvento();
    ped.chNFSe = chave;
    ped.tpEvento = tipo;
    ped.tpAmb = 2;
    ped.verAplic = "Vero 1";
    ped.nPedRegEvento = 5;
    ped.cMotivo = cMotivo;
    ped.xMotivo = "Erro \"na\" nota & <valor>";
    ped.chSubstituta = "35503082206157250000116000000000000126123456789";
    ped.dhEvento = vero::rtl::EncodeDate(2026, 12, 1) + vero::rtl::EncodeTime(10, 20, 30, 0);
    provedor->EnviarEvento();
    return r;
  }

  // The event request the echo received, unpacked.
  std::string EventoEnviado() const {
    const auto pedidos = servidor.Pedidos();
    if (pedidos.empty()) return {};
    const auto corpo = nlohmann::json::parse(pedidos.back()["corpo"].get<std::string>());
    return vero::foundation::DeCompress(
        vero::foundation::DecodeBase64(corpo.at("pedidoRegistroEventoXmlGZipB64").get<std::string>()));
  }

  ts::TServidorSefaz& servidor = ts::TServidorSefaz::Instancia();
  ts::TToolSandbox pasta{"vero-nfse-el-api"};
  TVozuNFSeX nfse;
  TVozuNFSeProviderELAPIPropria* provedor = nullptr;
};

TEST_F(ProvedorELAPI, FabricaEConfiguracao) {
  Configurar("elapi");
  EXPECT_TRUE(provedor->GetConfigGeral().Autenticacao.RequerChaveAcesso);
  EXPECT_EQ(provedor->GetConfigMsgDados().EnviarEvento.ElementoInf, "infEvento");
  EXPECT_EQ(provedor->GetConfigMsgDados().EnviarEvento.ElementoDoc, "evento");
  EXPECT_FALSE(provedor->GetConfigSchemas().Validar);
  EXPECT_EQ(provedor->GetConfigGeral().Layout, TLayout::loPadraoNacional);
}

// The DPS emitted with the key in the query (URL-encoded, arriving as it
// is), then its cancellation in EL's envelope: the stand-in judges the
// event by the national event schema and its signature of infEvento.
TEST_F(ProvedorELAPI, EmiteECancelaComOTokenNaConsulta) {
  Configurar("elapi");
  nfse.NotasFiscais().Clear();
  PreencherDpsComponente(nfse.NotasFiscais().New().NFSe(), "311");
  nfse.NotasFiscais().Items(0).NFSe().Prestador.Contato.Email = "p@example.com";
  provedor->Emite();
  TNFSeEmiteResponse& e = nfse.WebService().Emite;
  ASSERT_TRUE(e.Sucesso) << ErrosDaRespostaNFSe(e);
  auto pedidos = PedidosEL();
  ASSERT_EQ(pedidos.size(), 1u);
  EXPECT_EQ(pedidos[0]["token"], kChave);
  EXPECT_EQ(pedidos[0]["caminho"], "/nfse/elapi/nfse?token=Ch%22%26%3Cave%201");
  EXPECT_EQ(pedidos[0]["codigo"], 201);
  const std::string chave = e.Link;
  ASSERT_EQ(chave.size(), 50u) << chave;

  TNFSeEnviarEventoResponse& r = Evento(chave, E::teCancelamento);
  ASSERT_TRUE(r.Sucesso) << ErrosDaRespostaNFSe(r);
  EXPECT_TRUE(r.SucessoCanc);
  EXPECT_EQ(r.DescSituacao, "Nota Cancelada");
  pedidos = PedidosEL();
  ASSERT_EQ(pedidos.size(), 2u);
  const auto& p = pedidos[1];
  EXPECT_EQ(p["metodo"], "POST");
  EXPECT_EQ(p["caminho"], "/nfse/elapi/nfse/" + chave + "/eventos?token=Ch%22%26%3Cave%201");
  EXPECT_EQ(p["valido"], true) << p["erro_xsd"] << "\n" << p["evento"];
  EXPECT_EQ(p["assinado"], true) << p["erro_assinatura"];
  const std::string xml = p["evento"];
  const std::string id = chave + "101101";
  EXPECT_NE(xml.find("<infEvento Id=\"EVT" + id + "001\"><verAplic>Vero 1</verAplic><ambGer>1</ambGer>"
                     "<nSeqEvento>001</nSeqEvento><dhProc>2026-12-01T10:20:30-03:00</dhProc><nDFe>1</nDFe>"),
            std::string::npos)
      << xml;
  EXPECT_NE(xml.find("<infPedReg Id=\"PRE" + id + "001\">"), std::string::npos);
  EXPECT_NE(xml.find("<nPedRegEvento>001</nPedRegEvento>"), std::string::npos);
  EXPECT_NE(xml.find("<cMotivo>1</cMotivo><xMotivo>Erro \"na\" nota &amp; &lt;valor&gt;</xMotivo>"),
            std::string::npos)
      << xml;
  EXPECT_EQ(r.InfEvento().pedRegEvento().ID, id);
  EXPECT_EQ(r.InfEvento().pedRegEvento().nPedRegEvento, 1);
  ASSERT_FALSE(r.ArquivoSalvo.empty());
  EXPECT_NE(r.ArquivoSalvo.find(id + "-pedRegEvento"), std::string::npos) << r.ArquivoSalvo;
}

// The reason part by event type and the author by the issuer's document,
// as sent (the echo answers them all).
TEST_F(ProvedorELAPI, MotivoPorTipoEAutor) {
  Configurar("eco-el-api");
  servidor.DefinirRespostaNFSe(200, "{\"dataHoraProcessamento\":\"2026-12-01T10:30:00\"}", "application/json");
  const std::string chave = "35503082206157250000116000000000000126123456780";
  const struct {
    E tipo;
    int cMotivo;
    const char* parte;
    const char* ausente;
  } casos[] = {
      {E::teCancelamentoSubstituicao, 1,
       "<cMotivo>01</cMotivo><xMotivo>Erro \"na\" nota &amp; &lt;valor&gt;</xMotivo><chSubstituta>", "<infRej>"},
      {E::teAnaliseParaCancelamento, 1, "<cMotivo>1</cMotivo><xMotivo>", "<infRej>"},
      {E::teRejeicaoTomador, 3, "<infRej><cMotivo>3</cMotivo><xMotivo>Erro \"na\" nota &amp; &lt;valor&gt;</xMotivo>"
                                "</infRej>", "<chSubstituta>"},
      {E::teConfirmacaoTomador, 3, "</xDesc></e203202>", "<cMotivo>"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(tpEventoToStr(c.tipo));
    TNFSeEnviarEventoResponse& r = Evento(chave, c.tipo, c.cMotivo);
    EXPECT_TRUE(r.Sucesso) << ErrosDaRespostaNFSe(r);
    EXPECT_TRUE(r.SucessoCanc);
    EXPECT_EQ(r.DescSituacao, "Nota Cancelada");
    const std::string xml = EventoEnviado();
    EXPECT_NE(xml.find(c.parte), std::string::npos) << xml;
    EXPECT_EQ(xml.find(c.ausente), std::string::npos) << xml;
    EXPECT_NE(xml.find("<CNPJAutor>"), std::string::npos);
  }
  nfse.Configuracoes().Geral().Emitente().CNPJ = "123.456.789-09";
  Evento(chave, E::teCancelamento);
  const std::string xml = EventoEnviado();
  EXPECT_NE(xml.find("<CPFAutor>12345678909</CPFAutor>"), std::string::npos) << xml;
  // The request travels packed, to the note's events, by POST.
  const auto p = servidor.Pedidos().back();
  EXPECT_EQ(p.value("metodo", ""), "POST");
  EXPECT_EQ(p.value("caminho", ""), "/nfse/eco-el-api/nfse/" + chave + "/eventos?token=Ch%22%26%3Cave%201");
  EXPECT_NE(xml.find("<evento xmlns=\"http://www.sped.fazenda.gov.br/nfse\" versao=\"1.01\"><infEvento Id=\"EVT"),
            std::string::npos)
      << xml;
  EXPECT_NE(xml.find("<Signature"), std::string::npos);
}

// Refused before sending; answers that are no JSON; no key: "?token=".
TEST_F(ProvedorELAPI, RecusasERespostasQueNaoSaoJSON) {
  Configurar("eco-el-api");
  TNFSeEnviarEventoResponse& r = Evento("", E::teCancelamento);
  ASSERT_EQ(r.Erros().Count(), 1);
  EXPECT_EQ(r.Erros()[0]->Codigo, "X004");
  EXPECT_TRUE(servidor.Pedidos().empty());

  servidor.DefinirRespostaNFSe(502, "Servico indisponivel &amp; parado", "text/plain");
  const std::string chave = "35503082206157250000116000000000000126123456780";
  Evento(chave, E::teCancelamento);
  ASSERT_GE(r.Erros().Count(), 1) << ErrosDaRespostaNFSe(r);
  EXPECT_EQ(r.Erros()[0]->Codigo, "E9999") << ErrosDaRespostaNFSe(r);
  EXPECT_EQ(r.Erros()[0]->Descricao, "Servico indisponivel & parado");
  EXPECT_FALSE(r.Sucesso);
  EXPECT_FALSE(r.SucessoCanc);

  servidor.DefinirRespostaNFSe(200, "{\"erros\":[{\"codigo\":\"E1235\",\"descricao\":\"Evento ja registrado\"}]}",
                               "application/json");
  nfse.Configuracoes().Geral().Emitente().WSChaveAcesso.clear();
  Evento(chave, E::teCancelamento);
  ASSERT_EQ(r.Erros().Count(), 1) << ErrosDaRespostaNFSe(r);
  EXPECT_EQ(r.Erros()[0]->Codigo, "E1235");
  EXPECT_FALSE(r.SucessoCanc);
  EXPECT_EQ(servidor.Pedidos().back().value("caminho", ""), "/nfse/eco-el-api/nfse/" + chave + "/eventos?token=");
}

}  // namespace
}  // namespace vero::documents::nfse::testes
