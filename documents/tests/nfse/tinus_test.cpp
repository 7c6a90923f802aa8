// The Tinus providers of layout versions 1.00 to 1.02, made by the factory
// for a Tinus city by its version: the envelope's "tin" namespace and the
// action by version and environment, the message straight in the
// operation element (1.00 renamed "Arg" after signing, homologation's host
// in its namespaces), judged by the Tinus schema (xmllint) and xmlsec1 as
// sent; the 1.02 operations beside Ipojuca's published descriptions; the
// 2.03 provider's message, cancellation and national notes.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "documents/nfse/VozuNFSeX.h"
#include "documents/nfse/providers/Tinus/Tinus203Provider.h"
#include "documents/nfse/providers/Tinus/TinusProvider.h"
#include "documents/tests/nfse/ComponenteNFSeTeste.h"
#include "foundation/runtime/DateTime.h"
#include "testsupport/PedidosGravados.h"
#include "testsupport/ServidorSefaz.h"
#include "testsupport/ToolSandbox.h"

namespace vero::documents::nfse::testes {
namespace {

namespace ts = vero::testsupport;

const std::string kMunicipal = std::string(VERO_TESTDATA_DIR) + "/xsd-nfse-municipal/akretion+nfselib/";
// Built from kMunicipal, so it has to stay below it: globals of one source file are initialised in
// the order they are written.
const std::string kXsdTinus = kMunicipal + "schemas/NFSe/TINUS/nfsetempuri.xsd";

// The body's content of an envelope as sent.
std::string Corpo(const std::string& envelope) {
  // The first "Body" is in the opening tag. Looking for the next closing bracket from there skips
  // any attributes the tag has.
  const size_t ini = envelope.find('>', envelope.find("Body")) + 1;
  // The last "Body>" belongs to the closing tag, and searching backwards from it finds where that
  // tag starts, whatever its prefix.
  const size_t fim = envelope.rfind("</", envelope.rfind("Body>"));
  return envelope.substr(ini, fim - ini);
}

// The message inside the operation element.
std::string Mensagem(const std::string& envelope) {
  const std::string corpo = Corpo(envelope);
  // One level further in than Corpo: the operation's opening tag is skipped and its last closing
  // tag cut off, leaving the message with its own root, ready for the outside tools.
  const size_t ini = corpo.find('>') + 1;
  return corpo.substr(ini, corpo.rfind("</") - ini);
}

// Headers are recorded as "Name: value" strings and compared with exact case. The first match
// wins, and a missing header gives a marker text, so it can't be taken for an empty one.
std::string Cabecalho(const nlohmann::json& pedido, const std::string& nome) {
  for (const auto& c : pedido["cabecalhos"]) {
    const std::string s = c;
    // The 2 added to the name's length steps over the colon and the space.
    if (s.rfind(nome + ": ", 0) == 0) return s.substr(nome.size() + 2);
  }
  return "(ausente)";
}

// xmllint's verdict ("" when valid) and xmlsec1's over every signature
// ("" when they all verify).
std::string Esquema(const std::string& xml, const std::string& xsd) {
  ts::TToolSandbox dir("nfse-tinus");
  dir.Write("doc.xml", xml);
  const auto r = dir.Run("xmllint --noout --schema '" + xsd + "' doc.xml 2>&1");
  // The exit code decides, because xmllint also prints a line for a valid document. Its output is
  // returned just for a failure, to be shown by the assertion.
  return r.exitCode == 0 ? std::string() : r.output;
}
// Checks the signatures one by one and joins the output of those that fail. The namespace given
// has to be the one the signed elements are in, or their ids are not found.
std::string Assinaturas(const std::string& xml, const std::string& ns, const std::string& confiaveis) {
  ts::TToolSandbox dir("nfse-tinus-assin");
  dir.Write("doc.xml", xml);
  std::string erros;
  size_t n = 0;
  // Counting closing tags gives the number of signatures without parsing. It relies on Signature
  // being written without a prefix.
  for (size_t k = xml.find("</Signature>"); k != std::string::npos; k = xml.find("</Signature>", k + 1)) ++n;
  // Starts at 1 because k goes into an XPath position.
  for (size_t k = 1; k <= n; ++k) {
    std::string ids;
    // Without a DTD, xmlsec1 doesn't know which attributes are ids and can't resolve a signature's
    // reference. Both spellings are declared: the 1.00 cancellation writes "id", the 2.03 one
    // "Id".
    for (const char* e : {"InfRps", "LoteRps", "InfPedidoCancelamento"})
      ids += " --id-attr:id '" + ns + ":" + e + "' --id-attr:Id '" + ns + ":" + e + "'";
    const auto r = dir.Run("xmlsec1 --verify --trusted-pem '" + confiaveis + "' --node-xpath \"(//*[local-name()="
                           "'Signature'])[" + std::to_string(k) + "]\"" + ids + " doc.xml 2>&1");
    if (r.exitCode != 0) erros += r.output;
  }
  // A message with no signature gives its own text, so it can't pass where the tests expect the
  // empty string.
  return n == 0 ? "sem assinatura" : erros;
}

// Fixture for layouts 1.00 to 1.02. The component and provider pointers are null until a test
// prepares them, through Cidade or by hand. Preparing again replaces the component, so references
// taken from the previous one must not be kept.
class ProvedorTinus : public ::testing::Test {
 protected:
  // A Tinus city (made up, so no built-in address of a real one mixes in)
  // at the version given, every service at the URL given.
  void Cidade(const std::string& versao, bool homologacao, const std::string& url) {
    // A component of its own: the city's version is read when it is made.
    pnfse = std::make_unique<TVozuNFSeX>();
    // Drops the requests recorded so far; tests that count requests start from zero here.
    servidor.Reiniciar();
    std::ofstream ini(pasta.Path("servicos.ini"));
    // The provider's own section says 1.00 and the city's section gives the version under test,
    // which has to prevail. Both environments get the same URL, so a difference between them shows
    // in the message and not in the address.
    ini << "[Tinus]\nVersao=1.00\n\n[3000001]\nNome=Cidade Teste\nUF=PE\nProvedor=Tinus\nVersao=" << versao << "\n"
        << "ProRecepcionar=" << url << "\nHomRecepcionar=" << url << "\n";
    // Closing flushes the text to disk; the component reads the file in the next step.
    ini.close();
    PrepararComponenteNFSe(*pnfse, pasta.Path("servicos.ini"), pasta.Path("notas"), servidor.ArquivoAC(), homologacao);
    // The provider's own check before sending: its "nfsetinus.xsd" is the
    // Tinus schema.
    for (const char* v : {"1.00", "1.01"}) {
      const std::string xsd = pasta.Path(std::string("Schemas/Tinus/") + v);
      std::filesystem::create_directories(xsd);
      // Cidade may run several times over the same folder, once per row of a table, so copying
      // must accept files already there.
      std::filesystem::copy_file(kXsdTinus, xsd + "/nfsetinus.xsd", std::filesystem::copy_options::overwrite_existing);
      std::filesystem::copy_file(kMunicipal + "schemas/NFSe/TINUS/xmldsig-core-schema20020212.xsd",
                                 xsd + "/xmldsig-core-schema20020212.xsd",
                                 std::filesystem::copy_options::overwrite_existing);
    }
    pnfse->Configuracoes().Arquivos().SetPathSchemas(pasta.Path("Schemas") + "/");
    // The city has to be chosen before the provider is asked for, since its section of the INI
    // names both provider and version.
    pnfse->Configuracoes().Geral().SetCodigoMunicipio(3000001);
    provedor = dynamic_cast<TVozuNFSeProviderTinus*>(pnfse->Provider());
    // Null here would mean the factory made a provider of another class for this city.
    ASSERT_NE(provedor, nullptr);
  }
  // The answer of an operation: its Result element typed as the answer.
  void Responder(const std::string& operacao, const std::string& conteudo) {
    // The content goes in as real child elements of the Result element, unlike the 2.03 replies,
    // which travel as escaped text.
    servidor.DefinirRespostaNFSe(200, "<soap:Envelope xmlns:soap=\"http://schemas.xmlsoap.org/soap/envelope/\">"
                                      "<soap:Body><" + operacao + "Response xmlns=\"http://www.tinus.com.br\"><" +
                                          operacao + "Result>" + conteudo + "</" + operacao + "Result></" +
                                          operacao + "Response></soap:Body></soap:Envelope>");
  }
  // Replaces the loaded notes rather than adding to them. The RPS numbers run from 101, so
  // Notas(2) loads 101 and 102.
  void Notas(int quantas) {
    pnfse->NotasFiscais().Clear();
    for (int i = 0; i < quantas; ++i) {
      TNFSe& n = pnfse->NotasFiscais().New().NFSe();
      PreencherRpsComponente(n, std::to_string(101 + i));
      n.Servico.CodigoMunicipio = "2607208";
      n.Tomador.Endereco.CodigoMunicipio = "2607208";
    }
  }

  ts::TServidorSefaz& servidor = ts::TServidorSefaz::Instancia();
  // Declared before the component, so it is destroyed after it: the folder with the INI and the
  // notes is still there while the component goes away.
  ts::TToolSandbox pasta{"vero-nfse-tinus"};
  std::unique_ptr<TVozuNFSeX> pnfse;
  TVozuNFSeProviderTinus* provedor = nullptr;
};

TEST_F(ProvedorTinus, EnvelopeEMensagemDeCadaVersaoEAmbiente) {
  const std::string tinus = std::string(kNameSpaceTinusProducao), hom = std::string(kNameSpaceTinusHomologacao),
                    abrasf = std::string(kNameSpaceTinusABRASF);
  // What a version and environment should put on the wire: the namespace bound to "tin", the start
  // of the action, the message's root and its default namespace, and whether its signatures still
  // verify.
  struct TCaso {
    const char* versao;
    bool homologacao;
    std::string nsEnvelope, acaoBase, raiz, nsMensagem;
    bool assinaturasValem;
  };
  // In the homologation rows of 1.00 and 1.01 the envelope and message change host while the
  // action keeps the production one. 1.02 has the same namespaces in both environments, which is
  // why its signatures hold in both.
  const TCaso casos[] = {
      {"1.00", false, tinus, tinus, "Arg", tinus, true},
      {"1.01", false, tinus, tinus, "EnviarLoteRpsEnvio", tinus, true},
      {"1.02", false, abrasf, abrasf, "EnviarLoteRpsEnvio", abrasf, true},
      {"1.02", true, abrasf, abrasf, "EnviarLoteRpsEnvio", abrasf, true},
      // The host is replaced after signing: the signatures no longer hold
      // over the homologation namespace, as the system takes it.
      {"1.00", true, hom, tinus, "Arg", hom, false},
      {"1.01", true, hom, tinus, "EnviarLoteRpsEnvio", hom, false},
  };
  for (const TCaso& c : casos) {
    SCOPED_TRACE(std::string(c.versao) + (c.homologacao ? " hom" : " pro"));
    Cidade(c.versao, c.homologacao, servidor.URLNFSe("servico"));
    // 1.02's ABRASF schema is not among the test data.
    if (std::string(c.versao) == "1.02") provedor->GetConfigSchemas().Validar = false;
    Responder("RecepcionarLoteRps", "<NumeroLote>9</NumeroLote><DataRecebimento>2026-12-29T09:30:00"
                                    "</DataRecebimento><Protocolo>TI202612290001</Protocolo>");
    Notas(2);
    // Taken after Cidade on purpose: it refers into the component just made, and the one of the
    // previous row is gone.
    TNFSeEmiteResponse& e = pnfse->WebService().Emite;
    e.Lote = "9";
    provedor->Emite();
    ASSERT_TRUE(e.Sucesso) << ErrosDaRespostaNFSe(e);
    EXPECT_EQ(e.Protocolo, "TI202612290001");
    // A copy and not a reference, so it stays valid however the server hands out its list.
    const auto p = servidor.Pedidos().back();
    const std::string envelope = p["corpo"];
    EXPECT_NE(envelope.find("xmlns:tin=\"" + c.nsEnvelope + "\""), std::string::npos) << envelope;
    EXPECT_EQ(Cabecalho(p, "SOAPAction"), c.acaoBase + "/WSNFSE.RecepcionarLoteRps.RecepcionarLoteRps");
    const std::string corpo = Corpo(envelope);
    // Finding the text at position 0 makes this a "starts with" test: nothing may stand between
    // the operation element and the message, nor between the message's root and LoteRps.
    EXPECT_EQ(corpo.rfind("<tin:RecepcionarLoteRps><" + c.raiz + " xmlns=\"" + c.nsMensagem + "\"><LoteRps", 0), 0u)
        << corpo;
    EXPECT_TRUE(corpo.ends_with("</" + c.raiz + "></tin:RecepcionarLoteRps>")) << corpo;
    const std::string mensagem = Mensagem(envelope);
    // The namespace is part of the canonical text that a digest covers, so replacing it after
    // signing has to make verification fail. The ids are looked up in the message's own namespace,
    // so that failure isn't owed to an unresolved reference.
    if (c.assinaturasValem)
      EXPECT_EQ(Assinaturas(mensagem, c.nsMensagem, servidor.ArquivoClientes()), "");
    else
      EXPECT_NE(Assinaturas(mensagem, c.nsMensagem, servidor.ArquivoClientes()), "");
    // The one row whose sent text can be held against the schema directly: the others have a
    // renamed root or a different namespace.
    if (std::string(c.versao) == "1.01" && !c.homologacao) {
      EXPECT_EQ(Esquema(mensagem, kXsdTinus), "") << mensagem;
    }
  }
}

// On 1.00 only the operation's own root is renamed; the other names stay.
TEST_F(ProvedorTinus, Versao100RenomeiaSoARaizDaOperacao) {
  Cidade("1.00", false, servidor.URLNFSe("servico"));
  TWebServices& ws = pnfse->WebService();
  // Clearing comes first, because the search kind and number set next would be lost to it.
  ws.ConsultaNFSe.Clear();
  ws.ConsultaNFSe.InfConsultaNFSe().tpConsulta = TtpConsulta::tcPorNumero;
  ws.ConsultaNFSe.InfConsultaNFSe().NumeroIniNFSe = "401";
  provedor->ConsultaNFSe();
  // Exactly one request: an operation stopped before sending, for instance by the local schema
  // check, would leave none, and its errors are then printed.
  ASSERT_EQ(servidor.Pedidos().size(), 1u) << ErrosDaRespostaNFSe(ws.ConsultaNFSe);
  const std::string consulta = Corpo(servidor.Pedidos().back()["corpo"]);
  EXPECT_EQ(consulta.rfind("<tin:ConsultarNfse><Arg xmlns=\"http://www.tinus.com.br\"><Prestador>", 0), 0u)
      << consulta;

  // The same component goes on to a second operation. The server wasn't reset in between, so the
  // next count is 2.
  ws.ConsultaNFSeporRps.NumRPS = "101";
  ws.ConsultaNFSeporRps.Serie = "A1";
  provedor->ConsultaNFSeporRps();
  ASSERT_EQ(servidor.Pedidos().size(), 2u) << ErrosDaRespostaNFSe(ws.ConsultaNFSeporRps);
  const std::string porRps = Corpo(servidor.Pedidos().back()["corpo"]);
  EXPECT_EQ(porRps.rfind("<tin:ConsultarNfsePorRps><Arg xmlns=\"http://www.tinus.com.br\"><IdentificacaoRps>", 0), 0u)
      << porRps;
  // Renaming the message's root leaves the action alone: it still carries the operation's full
  // name.
  EXPECT_EQ(Cabecalho(servidor.Pedidos().back(), "SOAPAction"),
            "http://www.tinus.com.br/WSNFSE.ConsultarNfsePorRps.ConsultarNfsePorRps");

  // A reply read through its Result element.
  Responder("CancelarNfse", "<Cancelamento><Confirmacao><InfConfirmacaoCancelamento><Sucesso>true</Sucesso>"
                            "<DataHora>2026-12-29T11:00:00</DataHora></InfConfirmacaoCancelamento></Confirmacao>"
                            "</Cancelamento>");
  ws.CancelaNFSe.InfCancelamento().NumeroNFSe = "401";
  ws.CancelaNFSe.InfCancelamento().CodCancelamento = "1";
  provedor->CancelaNFSe();
  ASSERT_TRUE(ws.CancelaNFSe.Sucesso) << ErrosDaRespostaNFSe(ws.CancelaNFSe);
  EXPECT_EQ(ws.CancelaNFSe.DescSituacao, "Nota Cancelada");
  // The cancellation is signed as well, so the whole message is taken out for xmlsec1 and not just
  // compared as text.
  const std::string canc = Mensagem(servidor.Pedidos().back()["corpo"]);
  EXPECT_EQ(canc.rfind("<Arg xmlns=\"http://www.tinus.com.br\"><Pedido><InfPedidoCancelamento id=\"", 0), 0u) << canc;
  EXPECT_EQ(Assinaturas(canc, std::string(kNameSpaceTinusProducao), servidor.ArquivoClientes()), "");
}

// The 1.02 client beside Ipojuca's published descriptions (one per
// service), through the stand-in's row-walk route: action, body element
// and its child, as each description declares them.
TEST_F(ProvedorTinus, Versao102ConfereComAsDescricoesDeIpojuca) {
  // The start shared by six URLs; adding an operation's file name gives the address of its
  // description, so the server can tell which one a request has to match.
  const std::string base = "https://127.0.0.1:" + std::to_string(servidor.PortaCertificadoOpcional()) +
                           "/nfse/linhas/xsd-nfse-municipal/akretion+nfselib/WSDL/Producao/PIpojucaPE_TINUS_";
  servidor.Reiniciar();
  const std::string registro = (servidor.Pasta() / "nfse_linhas.jsonl").string();
  // The log is removed first, so the number of lines counted at the end comes from this test
  // alone.
  std::filesystem::remove(registro);
  // Prepared by hand because Cidade gives one URL to all services, while here each operation needs
  // the address of its own description.
  pnfse = std::make_unique<TVozuNFSeX>();
  std::ofstream ini(pasta.Path("servicos.ini"));
  ini << "[Tinus]\nVersao=1.00\n\n[3000001]\nNome=Cidade Teste\nUF=PE\nProvedor=Tinus\nVersao=1.02\n"
      << "ProRecepcionar=" << base << "RecepcionarLoteRps.wsdl\nProConsultarSituacao=" << base
      << "ConsultarSituacaoLoteRps.wsdl\nProConsultarLote=" << base << "ConsultarLoteRps.wsdl\nProConsultarNFSeRps="
      << base << "ConsultarNfsePorRps.wsdl\nProConsultarNFSe=" << base << "ConsultarNfse.wsdl\nProCancelarNFSe="
      << base << "CancelarNfse.wsdl\n";
  ini.close();
  PrepararComponenteNFSe(*pnfse, pasta.Path("servicos.ini"), pasta.Path("notas"), servidor.ArquivoAC(), false);
  pnfse->Configuracoes().Geral().SetCodigoMunicipio(3000001);
  provedor = dynamic_cast<TVozuNFSeProviderTinus*>(pnfse->Provider());
  ASSERT_NE(provedor, nullptr);
  provedor->GetConfigSchemas().Validar = false;

  TWebServices& ws = pnfse->WebService();
  // Loaded once the component exists, since Notas works on it; Emite then has one RPS to send.
  Notas(1);
  ws.Emite.Lote = "9";
  // The six operations are called without looking at their results. What counts is the request the
  // server wrote down for each, read back below.
  provedor->Emite();
  ws.ConsultaSituacao.Protocolo = "1";
  provedor->ConsultaSituacao();
  ws.ConsultaLoteRps.Protocolo = "1";
  provedor->ConsultaLoteRps();
  ws.ConsultaNFSeporRps.NumRPS = "101";
  ws.ConsultaNFSeporRps.Serie = "A1";
  provedor->ConsultaNFSeporRps();
  ws.ConsultaNFSe.Clear();
  ws.ConsultaNFSe.InfConsultaNFSe().NumeroIniNFSe = "401";
  provedor->ConsultaNFSe();
  ws.CancelaNFSe.InfCancelamento().NumeroNFSe = "401";
  ws.CancelaNFSe.InfCancelamento().CodCancelamento = "1";
  provedor->CancelaNFSe();

  const auto pedidos = ts::LerPedidosGravados(registro);
  // One record per operation called. A smaller number means some operation never reached the
  // server.
  ASSERT_EQ(pedidos.size(), 6u);
  for (const auto& p : pedidos) {
    SCOPED_TRACE(p["wsdl"].get<std::string>());
    // Checked first because the comparisons below would say little if no operation had been
    // recognised.
    EXPECT_NE(p["operacao"], "");
    EXPECT_EQ(p["versao"], "1.1");
    // The expected values are in the same record as the received ones, so the test holds no second
    // copy of what the descriptions declare.
    EXPECT_EQ(p["acao"], p["acao_esperada"]);
    EXPECT_EQ(p["elemento"], p["elemento_esperado"]);
    EXPECT_TRUE(p["filhos_conferem"].get<bool>()) << p["filhos"] << " / " << p["filhos_esperados"];
  }
}

}  // namespace
}  // namespace vero::documents::nfse::testes

namespace vero::documents::nfse::testes {
namespace {

// Tinus 2.03 through the factory, at the stand-in's echo route: the
// message as the body itself under its 2.03 action, the national
// cancellation elements, and the national notes read from the ABRASF
// replies.
class ProvedorTinus203 : public ::testing::Test {
 protected:
  // Runs before each test, so each one starts with a new component and an empty request list. The
  // version is fixed here, which lets the component be a plain member instead of being remade per
  // case.
  void SetUp() override {
    servidor.Reiniciar();
    std::ofstream ini(pasta.Path("servicos.ini"));
    // The city's 2.03 has to win over the section's 1.00. Were it ignored, the cast below would
    // give null and the setup would stop there.
    ini << "[Tinus]\nVersao=1.00\n\n[3000001]\nNome=Cidade Teste\nUF=PE\nProvedor=Tinus\nVersao=2.03\n"
        << "ProRecepcionar=" << servidor.URLNFSe("servico") << "\n";
    ini.close();
    PrepararComponenteNFSe(nfse, pasta.Path("servicos.ini"), pasta.Path("notas"), servidor.ArquivoAC(), false);
    nfse.Configuracoes().Geral().SetCodigoMunicipio(3000001);
    provedor = dynamic_cast<TVozuNFSeProviderTinus203*>(nfse.Provider());
    ASSERT_NE(provedor, nullptr);
    // No 2.03 schema among the test data.
    provedor->GetConfigSchemas().Validar = false;
  }
  // The reply travels as text inside outputXML, so its markup is escaped and the provider has to
  // unescape it before parsing.
  void Responder(const std::string& operacao, const std::string& resposta) {
    std::string escapada = resposta;
    // The search goes on from the place just replaced. The replacement holds no opening bracket
    // itself, so the loop moves forward and ends. Closing brackets may stay as they are in XML
    // text.
    for (size_t k = escapada.find('<'); k != std::string::npos; k = escapada.find('<', k)) escapada.replace(k, 1, "&lt;");
    servidor.DefinirRespostaNFSe(200, "<soap:Envelope xmlns:soap=\"http://schemas.xmlsoap.org/soap/envelope/\">"
                                      "<soap:Body><" + operacao + "Response><outputXML>" + escapada +
                                          "</outputXML></" + operacao + "Response></soap:Body></soap:Envelope>");
  }
  // Replaces the loaded notes with one per RPS number given.
  void Notas(std::initializer_list<const char*> rps) {
    nfse.NotasFiscais().Clear();
    for (const char* n : rps) PreencherRpsComponente(nfse.NotasFiscais().New().NFSe(), n);
  }

  ts::TServidorSefaz& servidor = ts::TServidorSefaz::Instancia();
  ts::TToolSandbox pasta{"vero-nfse-tinus203"};
  TVozuNFSeX nfse;
  TVozuNFSeProviderTinus203* provedor = nullptr;
};

// Kept without the letters that precede it in a note's Id, because this bare form is what the
// tests expect back from the reader.
const std::string kChave = "26072082211222333000181000000000007712260000000000";

// A national note in its ABRASF wrapping. The Id is "NFS" followed by kChave, so a reader has to
// drop three letters to get the key. An empty dps gives a note that names no RPS.
std::string CompNfse(const std::string& numero, const std::string& dps) {
  return "<CompNfse><Nfse><infNFSe Id=\"NFS" + kChave + "\"><nNFSe>" + numero +
         "</nNFSe><dhProc>2026-12-29T10:00:00</dhProc><cStat>100</cStat>" + dps + "</infNFSe></Nfse></CompNfse>";
}

TEST_F(ProvedorTinus203, CancelamentoLevaOsElementosNacionaisEOCorpoEAMensagem) {
  // The last member is the exact text expected right behind the note's identification, up to the
  // end of the signed element.
  struct TCaso {
    const char* nome;
    std::string chave, motivo, trecho;
  };
  // The first row's reason holds an ampersand and angle brackets, to prove it is escaped on its
  // way into the XML. The second leaves key and reason empty: their elements are still written,
  // with nothing inside.
  const TCaso casos[] = {
      {"with key and reason", kChave, "Erro & <valor>",
       "<CodigoCancelamento>1</CodigoCancelamento><ADNChave>" + kChave +
           "</ADNChave><ADNCodMotivo>1</ADNCodMotivo><ADNMotivo>Erro &amp; &lt;valor&gt;</ADNMotivo>"
           "</InfPedidoCancelamento>"},
      {"empty", "", "",
       "<CodigoCancelamento>1</CodigoCancelamento><ADNChave></ADNChave><ADNCodMotivo>1</ADNCodMotivo>"
       "<ADNMotivo></ADNMotivo></InfPedidoCancelamento>"},
  };
  for (const TCaso& c : casos) {
    SCOPED_TRACE(c.nome);
    Responder("CancelarNfseEnvio", "<CancelarNfseResposta xmlns=\"http://www.abrasf.org.br/nfse.xsd\"><RetCancelamento>"
                                   "<NfseCancelamento><Confirmacao><Pedido/><DataHora>2026-12-29T11:00:00</DataHora>"
                                   "</Confirmacao></NfseCancelamento></RetCancelamento></CancelarNfseResposta>");
    TInfCancelamento& inf = nfse.WebService().CancelaNFSe.InfCancelamento();
    inf.NumeroNFSe = "77";
    inf.CodCancelamento = "1";
    inf.ChaveNFSe = c.chave;
    inf.MotCancelamento = c.motivo;
    inf.CodMunicipio = 3000001;
    provedor->CancelaNFSe();
    // Kept in a variable because p below is a reference into it.
    const auto pedidos = servidor.Pedidos();
    ASSERT_FALSE(pedidos.empty()) << ErrosDaRespostaNFSe(nfse.WebService().CancelaNFSe);
    const auto& p = pedidos.back();
    const std::string corpo = Corpo(p["corpo"]);
    EXPECT_EQ(corpo.rfind("<CancelarNfseEnvio xmlns=\"http://www.abrasf.org.br/nfse.xsd\"><Pedido>"
                          "<InfPedidoCancelamento Id=\"",
                          0),
              0u)
        << corpo;
    // Joining the end of the identification to the expected text checks order and adjacency at
    // once: nothing may slip in between.
    EXPECT_NE(corpo.find("<CodigoMunicipio>3000001</CodigoMunicipio></IdentificacaoNfse>" + c.trecho),
              std::string::npos)
        << corpo;
    // The national elements sit inside the signed element, so this also shows they were there
    // before signing; added later, they would break the digest.
    EXPECT_EQ(Assinaturas(corpo, "http://www.abrasf.org.br/nfse.xsd", servidor.ArquivoClientes()), "");
    // The action starts with a slash because there is no service namespace to put before it.
    EXPECT_EQ(Cabecalho(p, "SOAPAction"), "/WSNFSE203.Service2.nfseSOAP.CancelarNfseEnvio");
    // No service namespace to declare: none is bound to the prefix.
    EXPECT_EQ(p["corpo"].get<std::string>().find("xmlns:nfse"), std::string::npos) << p["corpo"];
  }
}

TEST_F(ProvedorTinus203, EmissaoSincronaLeAsNotasNacionais) {
  // RPS 101 is loaded before sending, and the reply's DPS carries the same number, so the returned
  // note can be tied to this one.
  Notas({"101"});
  Responder("EnviarLoteRpsSincronoEnvio",
            "<EnviarLoteRpsSincronoResposta xmlns=\"http://www.abrasf.org.br/nfse.xsd\"><NumeroLote>9</NumeroLote>"
            "<DataRecebimento>2026-12-29T09:30:00</DataRecebimento><Protocolo>T203</Protocolo><ListaNfse>" +
                CompNfse("77", "<DPS><infDPS Id=\"DPS1\"><serie>A1</serie><nDPS>101</nDPS></infDPS></DPS>") +
                "</ListaNfse></EnviarLoteRpsSincronoResposta>");
  TNFSeEmiteResponse& e = nfse.WebService().Emite;
  // The mode picks the operation: with the synchronous batch, both the action and the body's root
  // become EnviarLoteRpsSincronoEnvio.
  e.ModoEnvio = TmodoEnvio::meLoteSincrono;
  e.Lote = "9";
  provedor->Emite();
  ASSERT_TRUE(e.Sucesso) << ErrosDaRespostaNFSe(e);
  const auto p = servidor.Pedidos().back();
  EXPECT_EQ(Cabecalho(p, "SOAPAction"), "/WSNFSE203.Service2.nfseSOAP.EnviarLoteRpsSincronoEnvio");
  EXPECT_EQ(Corpo(p["corpo"]).rfind("<EnviarLoteRpsSincronoEnvio xmlns=\"http://www.abrasf.org.br/nfse.xsd\">", 0), 0u)
      << p["corpo"];
  EXPECT_EQ(e.Protocolo, "T203");
  EXPECT_EQ(e.NumeroNota, "77");
  // The key's digits alone, without its letter prefix.
  EXPECT_EQ(e.CodigoVerificacao, kChave);
  EXPECT_EQ(e.cStat, 100);
  ASSERT_EQ(e.Resumos().Count(), 1);
  EXPECT_EQ(e.Resumos()[0]->ChaveAcesso, kChave);
  EXPECT_EQ(e.Resumos()[0]->NumeroRps, "101");
  EXPECT_EQ(e.Resumos()[0]->SerieRps, "A1");
  // The stored XML begins at Nfse: the CompNfse around it is left out.
  EXPECT_EQ(e.Resumos()[0]->ArquivoXml.rfind("<Nfse><infNFSe", 0), 0u) << e.Resumos()[0]->ArquivoXml;
  // Beyond the response object, the loaded note itself must have been marked as confirmed and
  // given the returned XML.
  TNotaFiscal& n = nfse.NotasFiscais().Items(0);
  EXPECT_TRUE(n.Confirmada);
  EXPECT_NE(n.XmlNfse.find("<nNFSe>77</nNFSe>"), std::string::npos) << n.XmlNfse;
}

TEST_F(ProvedorTinus203, RespostasLidasOuRecusadas) {
  // Expected errors are compared as the full text, line end included, so an extra or missing
  // message fails the row.
  struct TCaso {
    const char* nome;
    TmodoEnvio modo;
    std::string lista;  // what follows Protocolo
    std::string erros;
    int resumos;
  };
  // In the two broken rows a good note 78 follows the bad one and still no summary is expected,
  // nor any error: reading stops at the bad note instead of skipping it.
  const TCaso casos[] = {
      // The asynchronous batch reads only messages, date and protocol.
      {"asynchronous", TmodoEnvio::meLoteAssincrono, "", "", 0},
      {"no list", TmodoEnvio::meLoteSincrono, "", "X202 Lista de NFSe não encontrada! (ListaNfse)\n", 0},
      {"empty list", TmodoEnvio::meLoteSincrono, "<ListaNfse/>", "X203 Não foi retornado nenhuma NFSe.\n", 0},
      // A DPS without its infDPS ends the reading, without a crash.
      {"DPS without infDPS", TmodoEnvio::meLoteSincrono,
       "<ListaNfse>" + CompNfse("77", "<DPS/>") + CompNfse("78", "") + "</ListaNfse>", "", 0},
      {"a note without Nfse ends the reading", TmodoEnvio::meLoteSincrono,
       "<ListaNfse><CompNfse/>" + CompNfse("78", "") + "</ListaNfse>", "", 0},
      {"two notes", TmodoEnvio::meLoteSincrono, "<ListaNfse>" + CompNfse("77", "") + CompNfse("78", "") + "</ListaNfse>",
       "", 2},
  };
  for (const TCaso& c : casos) {
    SCOPED_TRACE(c.nome);
    // The operation and the root of the reply follow the mode together; a synchronous root
    // answered to an asynchronous call would not be the reply under test.
    const char* operacao =
        c.modo == TmodoEnvio::meLoteAssincrono ? "EnviarLoteRpsEnvio" : "EnviarLoteRpsSincronoEnvio";
    const std::string raiz =
        c.modo == TmodoEnvio::meLoteAssincrono ? "EnviarLoteRpsResposta" : "EnviarLoteRpsSincronoResposta";
    Responder(operacao, "<" + raiz + "><Protocolo>P1</Protocolo>" + c.lista + "</" + raiz + ">");
    Notas({"101"});
    TNFSeEmiteResponse& e = nfse.WebService().Emite;
    e.ModoEnvio = c.modo;
    e.Lote = "9";
    provedor->Emite();
    EXPECT_EQ(ErrosDaRespostaNFSe(e), c.erros);
    // P1 is expected in all rows, including those that end in an error, so a bad list must not
    // cost the caller the protocol.
    EXPECT_EQ(e.Protocolo, "P1");
    EXPECT_EQ(e.Resumos().Count(), c.resumos);
  }
}

TEST_F(ProvedorTinus203, ConsultaPorRpsLeANotaDaRaizOuAPrimeiraDaLista) {
  // Two places where the note may stand. The list holds 77 and then 78, and since both rows expect
  // 77, the first of a list is the one taken.
  const struct {
    const char* nome;
    std::string corpo;
  } casos[] = {
      {"under the root", CompNfse("77", "")},
      {"in a list", "<ListaNfse>" + CompNfse("77", "") + CompNfse("78", "") + "</ListaNfse>"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nome);
    Responder("ConsultarNfseRpsEnvio", "<ConsultarNfseRpsResposta>" + c.corpo + "</ConsultarNfseRpsResposta>");
    Notas({"101"});
    TNFSeConsultaNFSeporRpsResponse& r = nfse.WebService().ConsultaNFSeporRps;
    r.NumRPS = "101";
    r.Serie = "A1";
    r.Tipo = "1";
    provedor->ConsultaNFSeporRps();
    ASSERT_TRUE(r.Sucesso) << ErrosDaRespostaNFSe(r);
    EXPECT_EQ(r.NumeroNota, "77");
    EXPECT_EQ(r.CodigoVerificacao, kChave);
    EXPECT_EQ(r.cStat, 100);
    EXPECT_EQ(Cabecalho(servidor.Pedidos().back(), "SOAPAction"), "/WSNFSE203.Service2.nfseSOAP.ConsultarNfseRpsEnvio");
  }
  // A reply with neither a note nor a list. The query reuses the RPS number, series and type set
  // in the loop, as the response object is the same.
  Responder("ConsultarNfseRpsEnvio", "<ConsultarNfseRpsResposta><Outra/></ConsultarNfseRpsResposta>");
  provedor->ConsultaNFSeporRps();
  // The missing note is reported with the same message the synchronous batch gives for an empty
  // list.
  EXPECT_EQ(ErrosDaRespostaNFSe(nfse.WebService().ConsultaNFSeporRps), "X203 Não foi retornado nenhuma NFSe.\n");
}

}  // namespace
}  // namespace vero::documents::nfse::testes
