// The Bauhaus provider through the factory against the stand-in's REST
// route (testsupport/sefaz/nfse_rest.py, row "bauhaus"): the RPS JSON, the
// cancellation and the substitution objects posted, the queries as GETs
// with their number in the query string, the authorization key alone in
// "Authorization"; its replies read for the note, the packed NFS-e XML
// saved beside it, the service's error object, the test environment and
// the damaged or empty answers.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "documents/nfse/providers/Bauhaus/BauhausProvider.h"
#include "documents/tests/nfse/RotaWsdlTeste.h"
#include "foundation/runtime/DateTime.h"
#include "foundation/text/VozuUtilStrings.h"

namespace vero::documents::nfse::testes {
namespace {

using vero::rtl::EncodeDate;

std::vector<std::string> Descricoes(TNFSeWebserviceResponse& r) {
  std::vector<std::string> d;
  for (int i = 0; i < r.Erros().Count(); ++i) d.push_back(r.Erros()[i]->Codigo + ":" + r.Erros()[i]->Descricao);
  return d;
}

class ProvedorBauhaus : public TRotaWsdlTeste {
 protected:
  void SetUp() override {
    const std::string base =
        "https://127.0.0.1:" + std::to_string(servidor.PortaCertificadoOpcional()) + "/nfse/rest/bauhaus/";
    Preparar({.Provedor = "Bauhaus",
              .LinhasCidade = "ProGerarNFSe=" + base + "gerar\nProConsultarNFSeRps=" + base +
                              "consultar\nProConsultarNFSe=" + base + "consultar\nProCancelarNFSe=" + base +
                              "cancelar\nProSubstituirNFSe=" + base + "substituir\n",
              .Endereco = base + "gerar"});
    for (const char* arq : {"nfse_rest.jsonl", "nfse_rest_falhas.json"}) std::filesystem::remove(servidor.Pasta() / arq);
    nfse.Configuracoes().Geral().Emitente().InscMun = "12.345";
  }
  // The route's faults are the route's: the next test's starts clean.
  void TearDown() override { std::filesystem::remove(servidor.Pasta() / "nfse_rest_falhas.json"); }
  std::vector<nlohmann::json> PedidosRest() const {
    return vero::testsupport::LerPedidosGravados(servidor.Pasta() / "nfse_rest.jsonl");
  }
  // The route answers the operation with that fixture, or fails as said.
  void Responder(const std::string& AOperacao, const std::string& AArquivo) {
    std::ofstream(servidor.Pasta() / "nfse_rest_falhas.json")
        << nlohmann::json{{AOperacao, {{"modo", "resposta"}, {"arquivo", AArquivo}}}}.dump();
  }
  void FalharRest(const std::string& AOperacao, const std::string& AModo) {
    std::ofstream(servidor.Pasta() / "nfse_rest_falhas.json")
        << nlohmann::json{{AOperacao, {{"modo", AModo}}}}.dump();
  }
  TNFSeEmiteResponse& Emitir() {
    Notas({"701"});
    TNFSeEmiteResponse& e = nfse.WebService().Emite;
    e.ModoEnvio = TmodoEnvio::meAutomatico;
    e.Lote = "12";
    provedor->Emite();
    return e;
  }
  TNFSeConsultaNFSeporRpsResponse& ConsultarRps(const std::string& ARps) {
    TNFSeConsultaNFSeporRpsResponse& r = nfse.WebService().ConsultaNFSeporRps;
    r.NumeroRps = ARps;
    r.NumRPS = ARps;
    provedor->ConsultaNFSeporRps();
    return r;
  }
  TNFSeConsultaNFSeResponse& ConsultarNumero(const std::string& ANumero,
                                             conv::TtpRetorno ARetorno = conv::TtpRetorno::trXml) {
    TNFSeConsultaNFSeResponse& r = nfse.WebService().ConsultaNFSe;
    r.InfConsultaNFSe().tpConsulta = TtpConsulta::tcPorNumero;
    r.InfConsultaNFSe().NumeroIniNFSe = ANumero;
    r.InfConsultaNFSe().tpRetorno = ARetorno;
    provedor->ConsultaNFSe();
    return r;
  }
  TNFSeCancelaNFSeResponse& Cancelar(const std::string& ANumero, const std::string& AMotivo) {
    TNFSeCancelaNFSeResponse& c = nfse.WebService().CancelaNFSe;
    c.InfCancelamento().NumeroNFSe = ANumero;
    c.InfCancelamento().MotCancelamento = AMotivo;
    provedor->CancelaNFSe();
    return c;
  }
  TNFSeSubstituiNFSeResponse& Substituir(const std::string& ANumero, const std::string& ASubstituta,
                                         const std::string& AMotivo) {
    TNFSeSubstituiNFSeResponse& s = nfse.WebService().SubstituiNFSe;
    s.InfCancelamento().NumeroNFSe = ANumero;
    s.InfCancelamento().NumeroNFSeSubst = ASubstituta;
    s.InfCancelamento().MotCancelamento = AMotivo;
    provedor->SubstituiNFSe();
    return s;
  }
  // The files of the NFS-e folder ending so.
  std::vector<std::filesystem::path> ArquivosNFSe(const std::string& AFim) const {
    std::vector<std::filesystem::path> r;
    for (const auto& e : std::filesystem::recursive_directory_iterator(pasta.Path("notas")))
      if (e.is_regular_file() && e.path().filename().string().ends_with(AFim)) r.push_back(e.path());
    return r;
  }
  static std::string Ler(const std::filesystem::path& ACaminho) {
    std::ifstream f(ACaminho, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
  }

  vero::testsupport::TToolSandbox caixa{"vero-bauhaus-xml"};
};

TEST_F(ProvedorBauhaus, FabricaEConfiguracao) {
  ASSERT_NE(dynamic_cast<TVozuNFSeProviderBauhaus*>(provedor), nullptr);
  const TConfigGeral& g = provedor->GetConfigGeral();
  EXPECT_FALSE(g.UseCertificateHTTP);
  EXPECT_EQ(g.ModoEnvio, TmodoEnvio::meUnitario);
  EXPECT_FALSE(g.ConsultarNFSeAposCancelar);
  for (TFormatoArquivo f : {g.FormatoEnvio, g.FormatoRetorno, g.FormatoEnvioSoap, g.FormatoRetornoSoap, g.FormatoRps,
                            g.FormatoNFSe})
    EXPECT_EQ(f, TFormatoArquivo::tfaJson);
  EXPECT_EQ(g.FormatoEvento, TFormatoArquivo::tfaXml);
  EXPECT_FALSE(g.Autenticacao.RequerCertificado);
  EXPECT_TRUE(g.Autenticacao.RequerChaveAutorizacao);
  const auto& sd = g.ServicosDisponibilizados;
  EXPECT_TRUE(sd.EnviarUnitario && sd.ConsultarRps && sd.ConsultarNfse && sd.CancelarNfse && sd.SubstituirNfse);
  EXPECT_FALSE(sd.EnviarLoteAssincrono || sd.EnviarLoteSincrono || sd.ConsultarLote);
  EXPECT_EQ(provedor->GetConfigMsgDados().LoteRps.NameSpace, "");
  EXPECT_FALSE(provedor->GetConfigSchemas().Validar);
}

// One RPS posted as the writer's JSON under the key, its number back; the
// query by RPS fills the response, loads the whole reply into the note of
// RPS 701 and saves the packed XML, its ComplNfse without the blanks
// between tags, beside the JSON note; the query by number reads a
// cancelled note; the cancellation and the substitution post their
// numbers as JSON numbers and the reason as text.
TEST_F(ProvedorBauhaus, EmiteConsultaCancelaESubstitui) {
  TNFSeEmiteResponse& e = Emitir();
  ASSERT_TRUE(e.Sucesso) << ErrosDaRespostaNFSe(e);
  EXPECT_EQ(e.NumeroNota, "77001");
  auto p = PedidosRest().back();
  EXPECT_EQ(p["operacao"], "GerarNfse");
  EXPECT_EQ(p["recusa"], "");
  EXPECT_TRUE(nlohmann::json::parse(std::string(p["corpo"])).contains("DadosNota"));
  EXPECT_EQ(std::string(p["corpo"]), e.XmlEnvio());

  TNFSeConsultaNFSeporRpsResponse& r = ConsultarRps("701");
  ASSERT_TRUE(r.Sucesso) << ErrosDaRespostaNFSe(r);
  p = PedidosRest().back();
  EXPECT_EQ(p["recusa"], "");
  EXPECT_EQ(p["caminho"], "/nfse/rest/bauhaus/consultar?NumeroRps=701");
  EXPECT_EQ(p["metodo"], "GET");
  EXPECT_EQ(r.NumeroNota, "77001");
  EXPECT_EQ(r.SerieNota, "A");
  EXPECT_EQ(r.Data, vero::rtl::EncodeDate(2024, 6, 10) + vero::rtl::EncodeTime(14, 30, 0, 0));
  EXPECT_EQ(r.Link, "https://nfse.exemplo.gov.br/bauhaus?n=77001&c=BH-77");
  EXPECT_EQ(r.Protocolo, "BH-77");
  EXPECT_EQ(r.Situacao, "1");
  EXPECT_EQ(r.DescSituacao, "Normal");
  EXPECT_EQ(r.Lote, "701");
  ASSERT_EQ(nfse.NotasFiscais().Count(), 1);
  EXPECT_EQ(nfse.NotasFiscais().Items(0).XmlNfse, r.XmlRetorno());
  EXPECT_EQ(nfse.NotasFiscais().Items(0).NFSe().Numero, "77001");
  ASSERT_EQ(ArquivosNFSe("77001-nfse.json").size(), 1u) << Salvos().substr(0, 3000);
  const auto xmls = ArquivosNFSe("77001A-nfse.xml");
  ASSERT_EQ(xmls.size(), 1u);
  const std::string xml = Ler(xmls[0]);
  EXPECT_NE(xml.find("?><ComplNfse><Nfse versao=\"2.02\"><InfNfse Id=\"N77001\"><Numero>77001</Numero>"),
            std::string::npos)
      << xml;
  EXPECT_EQ(xml.find("> "), std::string::npos) << xml;
  EXPECT_EQ(caixa.Must("xmllint --xpath 'string(//*[local-name()=\"CodigoVerificacao\"])' -", xml), "BH-77\n");
  // The folder keeps its JSON form for the next note.
  EXPECT_EQ(provedor->GetConfigGeral().FormatoNFSe, TFormatoArquivo::tfaJson);

  TNFSeConsultaNFSeResponse& n = ConsultarNumero("77001");
  ASSERT_TRUE(n.Sucesso) << ErrosDaRespostaNFSe(n);
  EXPECT_EQ(PedidosRest().back()["caminho"], "/nfse/rest/bauhaus/consultar?NumeroNfse=77001");
  EXPECT_EQ(n.DescSituacao, "Cancelada");
  EXPECT_EQ(n.DataCanc, EncodeDate(2024, 6, 12));

  const std::string motivo = "Erro \"de\" & <digitacao>";
  TNFSeCancelaNFSeResponse& c = Cancelar("77001", motivo);
  ASSERT_TRUE(c.Sucesso) << ErrosDaRespostaNFSe(c);
  p = PedidosRest().back();
  EXPECT_EQ(p["operacao"], "CancelarNfse");
  EXPECT_EQ(p["recusa"], "");
  auto corpo = nlohmann::json::parse(std::string(p["corpo"]));
  EXPECT_EQ(corpo, nlohmann::json::parse(R"({"DadosNota":{"Numero":77001,"Cancelamento":{"Motivo":"Erro \"de\" & <digitacao>"},
                                            "Prestador":{"InscricaoMunicipal":12345}}})"));
  EXPECT_EQ(corpo["DadosNota"]["Cancelamento"]["Motivo"], motivo);
  EXPECT_EQ(c.NumeroNota, "77001");
  EXPECT_EQ(c.DataCanc, EncodeDate(2024, 6, 12));
  // No query after it.
  EXPECT_EQ(PedidosRest().back()["operacao"], "CancelarNfse");

  Notas({"702"});
  TNFSeSubstituiNFSeResponse& s = Substituir("77001", "77002", motivo);
  ASSERT_TRUE(s.Sucesso) << ErrosDaRespostaNFSe(s);
  p = PedidosRest().back();
  EXPECT_EQ(p["operacao"], "SubstituirNfse");
  EXPECT_EQ(p["recusa"], "");
  EXPECT_EQ(nlohmann::json::parse(std::string(p["corpo"])),
            nlohmann::json::parse(R"({"DadosNota":{"Numero":77001,"Substituta":77002,
                                      "Cancelamento":{"Motivo":"Erro \"de\" & <digitacao>"},
                                      "Prestador":{"InscricaoMunicipal":12345}}})"));
  EXPECT_EQ(s.DataCanc, EncodeDate(2024, 6, 13));
  // The members in their order.
  const std::string texto = p["corpo"];
  EXPECT_LT(texto.find("\"Numero\""), texto.find("\"Substituta\""));
  EXPECT_LT(texto.find("\"Substituta\""), texto.find("\"Cancelamento\""));
  EXPECT_LT(texto.find("\"Cancelamento\""), texto.find("\"Prestador\""));
  ConferirSegredosMascarados();
}

// With long names the packed XML is saved under the note's key: the State
// code, the year and month of issue, the issuer's CNPJ digits, 56 and the
// number in fifteen digits.
TEST_F(ProvedorBauhaus, NomeLongoDoXmlCompactado) {
  nfse.Configuracoes().Arquivos().SetNomeLongoNFSe(true);
  Notas({"701"});
  TNFSeConsultaNFSeporRpsResponse& r = ConsultarRps("701");
  ASSERT_TRUE(r.Sucesso) << ErrosDaRespostaNFSe(r);
  const std::string cnpj =
      vero::foundation::OnlyNumber(nfse.NotasFiscais().Items(0).NFSe().Prestador.IdentificacaoPrestador.CNPJCPF);
  ASSERT_EQ(cnpj, "01222333000181");
  const std::string uf = vero::foundation::Poem_Zeros(nfse.Configuracoes().WebServices().UFCodigo(), 2);
  const std::string chave = uf + "2406" + cnpj + "56" + "000000000077001";
  EXPECT_EQ(ArquivosNFSe(chave + "-nfse.xml").size(), 1u) << chave;
  EXPECT_TRUE(ArquivosNFSe("77001A-nfse.xml").empty());
}

// What is refused before sending, in its order; nothing reaches the route.
TEST_F(ProvedorBauhaus, Recusas) {
  EXPECT_EQ(Descricoes(ConsultarRps("")), std::vector<std::string>{"X102:Número do RPS/DPS não informado."});
  EXPECT_EQ(Descricoes(ConsultarNumero("")), std::vector<std::string>{"X108:Número da NFSe não informado."});
  const struct {
    std::string numero, motivo, erro;
  } cancelamentos[] = {
      {"", "", "X108:Número da NFSe não informado."},
      {"77001", "", "X110:Motivo do Cancelamento não informado."},
  };
  for (const auto& c : cancelamentos)
    EXPECT_EQ(Descricoes(Cancelar(c.numero, c.motivo)), std::vector<std::string>{c.erro}) << c.numero;
  const struct {
    std::string numero, substituta, motivo, erro;
  } substituicoes[] = {
      {"", "", "", "X108:Número da NFSe não informado."},
      {"77001", "", "", "X135:Número da NFSe Substituta não informado."},
      {"77001", "77002", "", "X110:Motivo do Cancelamento não informado."},
  };
  Notas({"702"});
  for (const auto& s : substituicoes)
    EXPECT_EQ(Descricoes(Substituir(s.numero, s.substituta, s.motivo)), std::vector<std::string>{s.erro})
        << s.numero << "/" << s.substituta;
  EXPECT_TRUE(PedidosRest().empty());
  // A wrong key is the route's refusal, in no form of the service's: an
  // error of the run, not a success without a note.
  nfse.Configuracoes().Geral().Emitente().WSChaveAutoriz = "outra";
  TNFSeEmiteResponse& e = Emitir();
  EXPECT_FALSE(e.Sucesso);
  EXPECT_EQ(PedidosRest().back()["recusa"], "Credenciais invalidas");
  ASSERT_EQ(e.Erros().Count(), 1);
  EXPECT_EQ(e.Erros()[0]->Codigo, "X999");
  EXPECT_NE(e.Erros()[0]->Descricao.find("DadosNfse"), std::string::npos) << e.Erros()[0]->Descricao;
}

// The answers the system may give.
TEST_F(ProvedorBauhaus, Respostas) {
  // The error object: its code from the sixth character, the messages and
  // the details, the last detail first.
  Responder("GerarNfse", "Erro");
  TNFSeEmiteResponse& e = Emitir();
  EXPECT_FALSE(e.Sucesso);
  ASSERT_EQ(e.Erros().Count(), 1);
  EXPECT_EQ(e.Erros()[0]->Codigo, "E45");
  EXPECT_EQ(e.Erros()[0]->Descricao, "RPS ja informado\rduplicado");
  EXPECT_EQ(e.Erros()[0]->Correcao, "Confira o numero\rrps=701\rB\rA");
  EXPECT_EQ(e.NumeroNota, "");

  Responder("GerarNfse", "GerarNfseTeste");
  Emitir();
  EXPECT_FALSE(e.Sucesso);
  EXPECT_EQ(e.NumeroNota, "");
  EXPECT_EQ(e.DescSituacao, "ATENÇÃO! AMBIENTE DE TESTE PARA VALIDAÇÃO DE INTEGRAÇÃO.");
  ASSERT_EQ(e.Erros().Count(), 1);
  EXPECT_EQ(e.Erros()[0]->Codigo, "X999");
  EXPECT_EQ(e.Erros()[0]->Descricao, "NOTA GERADA EM AMBIENTE DE TESTE");
  EXPECT_EQ(e.Erros()[0]->Correcao,
            "ENTRAR EM CONTATO COM A PREFEITURA PARA PEDIR A MUDANÇA PARA AMBIENTE EM PRODUÇÃO DO CNPJ DO EMISSOR");

  // The stray brace after a text is mended.
  Responder("GerarNfse", "GerarNfseChaveSobrando");
  Emitir();
  EXPECT_TRUE(e.Sucesso) << ErrosDaRespostaNFSe(e);
  EXPECT_EQ(e.NumeroNota, "88002");

  const struct {
    const char* nome;
    std::string modo, arquivo, codigo;
  } consultas[] = {
      // The transport's own refusal of an empty body.
      {"empty", "vazio", "", "X999"},
      {"a page", "html", "", "X999"},
      {"no Rps", "resposta", "GerarNfse", "X999"},
      {"packed XML without ComplNfse", "resposta", "ConsultarNfseSemCompl", "X203"},
      {"the error object", "resposta", "Erro", "E45"},
  };
  for (const auto& c : consultas) {
    SCOPED_TRACE(c.nome);
    if (c.modo == "resposta")
      Responder("ConsultarNfsePorRps", c.arquivo);
    else
      FalharRest("ConsultarNfsePorRps", c.modo);
    Notas({"701"});
    TNFSeConsultaNFSeporRpsResponse& r = ConsultarRps("701");
    EXPECT_FALSE(r.Sucesso);
    ASSERT_GE(r.Erros().Count(), 1);
    EXPECT_EQ(r.Erros()[0]->Codigo, c.codigo) << ErrosDaRespostaNFSe(r);
    if (c.codigo == "X999") {
      EXPECT_EQ(r.Erros()[0]->Descricao.rfind("Erro de Conexão: ", 0), 0u);
    }
  }

  // A PDF asked for: the reply is not read.
  nfse.NotasFiscais().Clear();
  TNFSeConsultaNFSeResponse& n = ConsultarNumero("77001", conv::TtpRetorno::trPDF);
  EXPECT_TRUE(n.Sucesso) << ErrosDaRespostaNFSe(n);
  EXPECT_EQ(n.NumeroNota, "");
  EXPECT_EQ(nfse.NotasFiscais().Count(), 0);

  Responder("CancelarNfse", "Erro");
  TNFSeCancelaNFSeResponse& c = Cancelar("77001", "Erro");
  EXPECT_EQ(Descricoes(c), std::vector<std::string>{"E45:RPS ja informado\rduplicado"});
  EXPECT_EQ(c.NumeroNota, "");
}

}  // namespace
}  // namespace vero::documents::nfse::testes
