// Citta's own API for the national model, made by the factory for a Citta
// city with the own-API flag, against the stand-in's recording route: each
// DPS compressed and encoded by itself into the "LoteXmlGZipB64" array
// posted to the emission address, the "Lote" reply array, the DPS queried
// by its key.

#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "documents/nfse/VozuNFSeX.h"
#include "documents/nfse/providers/Citta/CittaAPIPropriaProvider.h"
#include "documents/tests/nfse/ComponenteNFSeTeste.h"
#include "foundation/compress/ViveZorizize.h"
#include "foundation/runtime/DateTime.h"
#include "foundation/text/VozuBase64.h"
#include "testsupport/ServidorSefaz.h"
#include "testsupport/ToolSandbox.h"

namespace vero::documents::nfse::testes {
namespace {

namespace ts = vero::testsupport;

// The order matters: Base64 is decoded first and the bytes it gives are then decompressed, the
// reverse of the way the request was packed. The tests pass it one array element at a time.
std::string Desempacotar(const std::string& b64) {
  return vero::foundation::DeCompress(vero::foundation::DecodeBase64(b64));
}

// A returned NFS-e of the national model for the DPS of that number.
std::string NFSe(const std::string& numero, const std::string& dps) {
  // The note's number goes into both the Id and nNFSe, while the DPS number goes into nDPS alone.
  // With "77" and "46" the Id is "NFS355030877", nNFSe is 77 and nDPS is 46, so a test can tell
  // which of the two numbers was read.
  return "<NFSe xmlns=\"http://www.sped.fazenda.gov.br/nfse\" versao=\"1.00\"><infNFSe Id=\"NFS3550308" + numero +
         "\"><nNFSe>" + numero + "</nNFSe><dhProc>2026-12-29T10:15:00-03:00</dhProc><DPS versao=\"1.00\">"
         "<infDPS Id=\"DPS1\"><nDPS>" + dps + "</nDPS></infDPS></DPS></infNFSe></NFSe>";
}

class ProvedorCittaAPI : public ::testing::Test {
 protected:
  void SetUp() override {
    // Without this reset, requests recorded by an earlier test would still be in the list that
    // Ultimo and the "nothing sent" checks read.
    servidor.Reiniciar();
    const std::string ini = pasta.Path("servicos.ini");
    // The stream is a temporary, closed at the end of the statement, so the file is complete
    // before the component is given its path. The section name 3000001 has to match the
    // municipality set below. HomRecepcionar is the one address given; the query and event tests
    // expect their paths to extend it.
    std::ofstream(ini) << "[Citta]\nVersao=1.00\n\n[3000001]\nNome=Cidade Teste\nUF=SP\nProvedor=Citta\nVersao=1.00\n"
                       << "Params=APIPropria:\nHomRecepcionar=" << servidor.URLNFSe("eco-citta-api") << "\n";
    PrepararComponenteNFSe(nfse, ini, pasta.Path("notas"), servidor.ArquivoAC(), true);
    // The municipality is set before CriarProvedor because the factory picks the provider from
    // that city's section.
    nfse.Configuracoes().Geral().SetCodigoMunicipio(3000001);
    nfse.CriarProvedor();
    // The cast gives null if the factory chose another class. The fatal check after it then stops
    // the test body from running, so no test uses a null provider. The pointer belongs to nfse and
    // is not deleted here.
    provedor = dynamic_cast<TVozuNFSeProviderCittaAPIPropria*>(nfse.Provider());
    ASSERT_NE(provedor, nullptr);
  }
  // Clearing first lets a test call it again without adding to the earlier notes. Numbers start at
  // 46, so Notas(2) gives DPS 46 and 47, the numbers the replies and checks rely on.
  void Notas(int n) {
    nfse.NotasFiscais().Clear();
    for (int i = 0; i < n; ++i) PreencherDpsComponente(nfse.NotasFiscais().New().NFSe(), std::to_string(46 + i));
  }
  // A function that returns a value cannot use a fatal assertion, so an empty list is recorded as
  // a failure and an empty object is returned instead of calling back() on nothing. A later at()
  // on that object throws, which also fails the test.
  nlohmann::json Ultimo() {
    const auto p = servidor.Pedidos();
    EXPECT_FALSE(p.empty());
    return p.empty() ? nlohmann::json::object() : p.back();
  }

  ts::TServidorSefaz& servidor = ts::TServidorSefaz::Instancia();
  ts::TToolSandbox pasta{"vero-nfse-citta-api"};
  // Declared after pasta, so it is destroyed before it, while the sandbox holding its ini and
  // notes folder is still alive.
  TVozuNFSeX nfse;
  TVozuNFSeProviderCittaAPIPropria* provedor = nullptr;
};

TEST_F(ProvedorCittaAPI, EachDpsItsOwnElementPostedToTheAddressAndTheLoteRead) {
  Notas(2);
  // The JSON library turns a brace list made up of name and value pairs into an object and other
  // lists into arrays, so the nesting decides the shape. The second element has neither a document
  // nor an "Erros" entry, to show that both may be missing.
  const nlohmann::json resposta = {
      {"DataHoraProcessamento", "2026-12-29T10:15:00"},
      {"Lote",
       {{{"id", "DPS46"}, {"ChaveAcesso", "K46"}, {"xmlGZipB64", EmpacotarDocumentoNacional(NFSe("77", "46"))},
         {"Erros", nlohmann::json::array()}},
        {{"id", "DPS47"}, {"ChaveAcesso", "K47"}}}}};
  servidor.DefinirRespostaNFSe(200, resposta.dump(), "application/json");
  TNFSeEmiteResponse& e = nfse.WebService().Emite;
  provedor->Emite();
  ASSERT_TRUE(e.Sucesso) << ErrosDaRespostaNFSe(e);
  // One summary comes from each "Lote" element, even the second, which brought no document.
  ASSERT_EQ(e.Resumos().Count(), 2);
  EXPECT_EQ(e.Resumos()[0]->idNota, "DPS46");
  EXPECT_EQ(e.Resumos()[0]->ChaveAcesso, "K46");
  EXPECT_EQ(e.Resumos()[1]->ChaveAcesso, "K47");
  // The number comes from inside the packed note, since no field of the reply states 77 in the
  // open. The unpacked XML must also have reached the first note of the list.
  EXPECT_EQ(e.NumeroNota, "77");
  EXPECT_NE(nfse.NotasFiscais().Items(0).XmlNfse.find("<nNFSe>77</nNFSe>"), std::string::npos);

  const auto p = Ultimo();
  EXPECT_EQ(p.at("caminho"), "/nfse/eco-citta-api");
  // The default here lets a record without a method pass as a POST. The query test uses an empty
  // default, so there the method must really be recorded.
  EXPECT_EQ(p.value("metodo", "POST"), "POST");
  const nlohmann::json corpo = nlohmann::json::parse(p.at("corpo").get<std::string>());
  // at() throws when the key is missing. The check has to come first because corpo is const, and
  // operator[] on a const object must not be given an absent key.
  ASSERT_TRUE(corpo.at("LoteXmlGZipB64").is_array());
  ASSERT_EQ(corpo["LoteXmlGZipB64"].size(), 2u);
  for (size_t i = 0; i < 2; ++i) {
    SCOPED_TRACE(i);
    // Each element unpacks by itself into one DPS, in the order of the notes: element 0 holds 46
    // and element 1 holds 47.
    const std::string dps = Desempacotar(corpo["LoteXmlGZipB64"][i]);
    EXPECT_NE(dps.find("<nDPS>" + std::to_string(46 + i) + "</nDPS>"), std::string::npos) << dps.substr(0, 300);
    EXPECT_EQ(dps.find('\n'), std::string::npos);
  }
}

TEST_F(ProvedorCittaAPI, FiftyOneNotesAreRefusedWhateverTheConfiguredMaximum) {
  // The configured limit is raised above 50 so that 51 notes are within it. The refusal can then
  // come only from the provider's own limit of 50.
  provedor->GetConfigGeral().MaxRpsLote = 100;
  Notas(51);
  TNFSeEmiteResponse& e = nfse.WebService().Emite;
  e.ModoEnvio = TmodoEnvio::meLoteAssincrono;
  provedor->Emite();
  ASSERT_EQ(e.Erros().Count(), 1) << ErrosDaRespostaNFSe(e);
  EXPECT_EQ(e.Erros()[0]->Codigo, "X003");
  EXPECT_EQ(e.Erros()[0]->Descricao,
            "Conjunto de DPS transmitidos (máximo de 50 DPS) excedido. Quantidade atual: 51");
  // The count is checked before sending, so the server must have recorded no request at all.
  EXPECT_TRUE(servidor.Pedidos().empty());
}

TEST_F(ProvedorCittaAPI, RepliesWithoutLoteOrWithItsErrors) {
  Notas(1);
  TNFSeEmiteResponse& e = nfse.WebService().Emite;
  servidor.DefinirRespostaNFSe(200, "{\"DataHoraProcessamento\":\"2026-12-29T10:15:00\"}", "application/json");
  provedor->Emite();
  // A reply without "Lote" counts as a success with no summaries, not as an error.
  EXPECT_TRUE(e.Sucesso) << ErrosDaRespostaNFSe(e);
  EXPECT_EQ(e.Resumos().Count(), 0);

  // Two levels of escaping: the C++ literal leaves \" in the JSON, which the parser reads as plain
  // quotes inside the description.
  servidor.DefinirRespostaNFSe(
      200, "{\"Lote\":[{\"id\":\"DPS46\",\"Erros\":[{\"Codigo\":\"E0014\",\"Descricao\":\"DPS \\\"duplicada\\\"\"}]}]}",
      "application/json");
  // The same response object is used again. Sucesso must turn false and exactly one error be
  // present, so the earlier success must not linger.
  provedor->Emite();
  EXPECT_FALSE(e.Sucesso);
  ASSERT_EQ(e.Erros().Count(), 1) << ErrosDaRespostaNFSe(e);
  EXPECT_EQ(e.Erros()[0]->Codigo, "E0014");
  // An element that carries errors still yields its summary.
  EXPECT_EQ(e.Resumos().Count(), 1);
}

TEST_F(ProvedorCittaAPI, QueryByTheDpsKeyIsAGetOfItsPath) {
  TNFSeConsultaNFSeporRpsResponse& r = nfse.WebService().ConsultaNFSeporRps;
  servidor.DefinirRespostaNFSe(200, "{\"url\":\"https://nfse.example/n/77\",\"status\":\"Autorizada\"}",
                               "application/json");
  // For this provider NumeroRps carries the whole DPS key, not a short number, and it becomes the
  // last part of the path.
  r.NumeroRps = "DPS355030821234567800019900001000000000000046";
  provedor->ConsultaNFSeporRps();
  ASSERT_TRUE(r.Sucesso) << ErrosDaRespostaNFSe(r);
  EXPECT_EQ(r.Link, "https://nfse.example/n/77");
  EXPECT_EQ(r.Situacao, "Autorizada");
  const auto p = Ultimo();
  EXPECT_EQ(p.at("caminho"), "/nfse/eco-citta-api/DPS355030821234567800019900001000000000000046");
  EXPECT_EQ(p.value("metodo", ""), "GET");

  // No key, or one that would leave the path: nothing is sent.
  for (const char* chave : {"", "../x"}) {
    SCOPED_TRACE(chave);
    // The list is emptied on each pass, so finding it empty afterwards proves that this key sent
    // nothing.
    servidor.Reiniciar();
    r.NumeroRps = chave;
    provedor->ConsultaNFSeporRps();
    // Exactly one error on the second pass too, so the errors of the previous call must have been
    // dropped.
    ASSERT_EQ(r.Erros().Count(), 1);
    EXPECT_EQ(r.Erros()[0]->Codigo, "X126");
    EXPECT_TRUE(servidor.Pedidos().empty());
  }
}

// The event request goes gzipped and in Base64 in the same array, to the
// address + "/eventos"; its reply's "Lote" carries the errors.
TEST_F(ProvedorCittaAPI, EventRequestPackedToTheEventsPath) {
  auto& conf = nfse.Configuracoes();
  conf.Geral().Emitente().CNPJ = ts::cCNPJClienteSefaz;
  conf.WebServices().SetUF("SP");
  const std::string chave = "35503082123456780001990000100000000000004625120025";
  TNFSeEnviarEventoResponse& r = nfse.WebService().EnviarEvento;
  TpedRegEvento& ped = r.InfEvento().pedRegEvento();
  ped.chNFSe = chave;
  ped.tpAmb = 2;
  ped.verAplic = "Vero 1.0";
  // This time is also expected as the dhProc of the surrounding event, 2026-12-29T09:00:00; the
  // comparison below stops before any zone offset.
  ped.dhEvento = vero::rtl::EncodeDateTime(2026, 12, 29, 9, 0, 0, 0);
  ped.tpEvento = TtpEvento::teCancelamento;
  ped.cMotivo = 1;
  // The text holds characters that XML reserves, so the check further down shows that they arrive
  // escaped once and do not break the markup.
  ped.xMotivo = "Servico & valor <errados> \"ditos\"";
  servidor.DefinirRespostaNFSe(200, "{\"DataHoraProcessamento\":\"2026-12-29T10:15:00\",\"Lote\":[{\"Erros\":[]}]}",
                               "application/json");
  provedor->EnviarEvento();
  ASSERT_TRUE(r.Sucesso) << ErrosDaRespostaNFSe(r);
  const auto p = Ultimo();
  EXPECT_EQ(p.at("caminho"), "/nfse/eco-citta-api/eventos");
  const nlohmann::json corpo = nlohmann::json::parse(p.at("corpo").get<std::string>());
  ASSERT_EQ(corpo.at("LoteXmlGZipB64").size(), 1u);
  const std::string xml = Desempacotar(corpo["LoteXmlGZipB64"][0]);
  EXPECT_NE(xml.find("<chNFSe>" + chave + "</chNFSe>"), std::string::npos) << xml.substr(0, 400);
  // The event around the national request; the document number is the
  // key's characters 24 to 36 without leading zeros.
  EXPECT_NE(xml.find("<evento "), std::string::npos) << xml.substr(0, 200);
  // The event's Id is "EVT", the key, the event code 101101 and then 000. The inner request's Id
  // is "PRE", the key and the code, without the final zeros.
  EXPECT_NE(xml.find("<infEvento Id=\"EVT" + chave + "101101000\"><verAplic>Vero 1.0</verAplic><ambGer>2</ambGer>"
                     "<nSeqEvento>1</nSeqEvento><dhProc>2026-12-29T09:00:00"),
            std::string::npos)
      << xml.substr(0, 400);
  // Characters 24 to 36 of the key: "0001000000000".
  EXPECT_NE(xml.find("<nDFSe>1000000000</nDFSe><pedRegEvento"), std::string::npos) << xml.substr(0, 600);
  // Signed over the event.
  EXPECT_NE(xml.find("<Reference URI=\"#EVT" + chave + "101101000\">"), std::string::npos);
  EXPECT_NE(xml.find("<infPedReg Id=\"PRE" + chave + "101101\">"), std::string::npos) << xml;
  EXPECT_NE(xml.find("<e101101><xDesc>"), std::string::npos) << xml;
  EXPECT_NE(xml.find("<cMotivo>1</cMotivo>"), std::string::npos) << xml;
  // The reason arrives as text.
  EXPECT_NE(xml.find("Servico &amp; valor &lt;errados&gt;"), std::string::npos) << xml;

  // Without a key: X004 and nothing sent.
  servidor.Reiniciar();
  // ped refers to the request held inside the response object, so this change is what the next
  // EnviarEvento reads. The key is put back afterwards for the refusal case.
  ped.chNFSe.clear();
  provedor->EnviarEvento();
  ASSERT_EQ(r.Erros().Count(), 1);
  EXPECT_EQ(r.Erros()[0]->Codigo, "X004");
  EXPECT_TRUE(servidor.Pedidos().empty());
  ped.chNFSe = chave;

  servidor.DefinirRespostaNFSe(200, "{\"Lote\":[{\"Erros\":[{\"Codigo\":\"E1\",\"Descricao\":\"Recusado\"}]}]}",
                               "application/json");
  provedor->EnviarEvento();
  EXPECT_FALSE(r.Sucesso);
  ASSERT_EQ(r.Erros().Count(), 1) << ErrosDaRespostaNFSe(r);
  EXPECT_EQ(r.Erros()[0]->Codigo, "E1");
}

// The reason group by event type: the substitution's code in two digits
// with the substitute's key, none for the analysis request.
TEST_F(ProvedorCittaAPI, ReasonGroupByEventType) {
  nfse.Configuracoes().Geral().Emitente().CNPJ = ts::cCNPJClienteSefaz;
  nfse.Configuracoes().WebServices().SetUF("SP");
  // Characters 24 to 36: twelve zeros and a 5.
  const std::string chave = "35503082123456780001990" "0000000000005" "00000000000000";
  // Both cases get the same reason and substitute key, so whatever differs in the XML comes from
  // the event type alone.
  const struct {
    TtpEvento tipo;
    std::string grupo;  // what follows xDesc
  } casos[] = {
      {TtpEvento::teCancelamentoSubstituicao, "<cMotivo>01</cMotivo><xMotivo>m</xMotivo><chSubstituta>K2</chSubstituta>"},
      {TtpEvento::teAnaliseParaCancelamento, ""},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(static_cast<int>(c.tipo));
    servidor.DefinirRespostaNFSe(200, "{\"Lote\":[]}", "application/json");
    TNFSeEnviarEventoResponse& r = nfse.WebService().EnviarEvento;
    TpedRegEvento& ped = r.InfEvento().pedRegEvento();
    ped.chNFSe = chave;
    ped.tpAmb = 2;
    ped.dhEvento = vero::rtl::EncodeDateTime(2026, 12, 29, 9, 0, 0, 0);
    ped.tpEvento = c.tipo;
    // The same 1 is expected as "01" for the substitution, whereas the plain cancellation in the
    // test above writes "1".
    ped.cMotivo = 1;
    ped.xMotivo = "m";
    ped.chSubstituta = "K2";
    provedor->EnviarEvento();
    ASSERT_TRUE(r.Sucesso) << ErrosDaRespostaNFSe(r);
    const nlohmann::json corpo = nlohmann::json::parse(Ultimo().at("corpo").get<std::string>());
    const std::string xml = Desempacotar(corpo["LoteXmlGZipB64"][0]);
    const std::string codigo = tpEventoToStr(c.tipo);
    const size_t i = xml.find("</xDesc>");
    ASSERT_NE(i, std::string::npos) << xml;
    // The 8 is the length of "</xDesc>", and the 3 covers "</" and ">" around the code. With an
    // empty group the closing tag must therefore follow xDesc at once, which proves that no reason
    // was written.
    EXPECT_EQ(xml.substr(i + 8, c.grupo.size() + codigo.size() + 3), c.grupo + "</" + codigo + ">");
    // Twelve zeros and a 5: the number 5.
    EXPECT_NE(xml.find("<nDFSe>5</nDFSe>"), std::string::npos) << xml.substr(0, 500);
  }
}

}  // namespace
}  // namespace vero::documents::nfse::testes
