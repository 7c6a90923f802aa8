// The own-layout frame over a tiny layout of the test's own: root "nota"
// (an NFS-e when the text holds "nfse"), its JSON twin and an INI form with
// sections of its own. What binds is the frame: the order of its checks,
// its messages, the kind handed back, the description's items and line
// breaks, the writer's alerts and the text hand-over.

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>

#include "documents/nfse/VozuNFSeX.h"
#include "documents/nfse/layouts/Proprio/ProprioReader.h"
#include "documents/nfse/layouts/Proprio/ProprioWriter.h"
#include "documents/nfse/providers/VozuNFSeXProvider.h"
#include "documents/tests/nfse/ProvedorABRASF.h"
#include "documents/tests/nfse/ProvedorProprios.h"
#include "foundation/json/VozuJSON.h"
#include "foundation/runtime/SysUtils.h"
#include "testsupport/ToolSandbox.h"

namespace vero::documents::nfse::testes {
namespace {

using vero::foundation::TVozuJSONObject;
using F = TFormatoCampo;

// Writer with both outputs in one class, so the same note can be written as text or as XML by
// switching Texto. The XML side has one mandatory and one optional field, which is enough to see
// an alert raised and an element left out.
class TEscritorNota : public TNFSeWProprio {
 public:
  using TNFSeWProprio::TNFSeWProprio;
  bool Texto = false;

 protected:
  // Read on each GerarXml run: true takes the document from GerarTexto and leaves the tree without
  // a root, false builds the tree from NomeRaiz, NameSpaceRaiz and GerarFilhos.
  bool SaidaEmTexto() const override { return Texto; }
  // Two lines; the number must be an integer, as a layout's strict field.
  std::string GerarTexto() override {
    // Converted before any text is put together, so a number such as "15A" raises out of
    // GerarTexto with nothing returned to the frame.
    const int n = vero::rtl::StrToInt(NFSe->IdentificacaoRps.Numero);
    // The bare "\n" is deliberate: the frame splits the text into its list, which gives CRLF back.
    // Breaks inside the description become the provider's marker first, so they add no line to the
    // document.
    return "RPS " + std::to_string(n) + "\n" + ComQuebraDoProvedor(NFSe->Servico.Discriminacao);
  }
  std::string NomeRaiz() const override { return "nota"; }
  std::string NameSpaceRaiz() const override { return Provider.GetConfigMsgDados().XmlRps.NameSpace; }
  void GerarFilhos(TVozuXmlNode& raiz) override {
    // The 1 after the sizes makes the field mandatory: an empty number still writes the document
    // but leaves an alert naming "Número". The 0 of the next field lets an empty description drop
    // out without one.
    raiz.AppendChild(AddCampo(F::fcTexto, "#1", "numero", 1, 15, 1, NFSe->IdentificacaoRps.Numero, "Número"));
    raiz.AppendChild(
        AddCampo(F::fcTexto, "#2", "descricao", 1, 2000, 0, ComQuebraDoProvedor(NFSe->Servico.Discriminacao), ""));
  }
};

// Reader whose format and INI support are set per case through public fields, which the frame sees
// through the overrides. Each Ler method fills a different field, so a case can tell from the note
// which one ran.
class TLeitorNota : public TNFSeRProprio {
 public:
  using TNFSeRProprio::TNFSeRProprio;
  TFormaLeitorProprio FormaTeste = TFormaLeitorProprio::flXml;
  bool IniTeste = false;
  // Counts calls of EhNFSe, which shows where the frame stopped: 0 when it refused the text before
  // the kind test, 1 when it failed after it.
  int TestesDeTipo = 0;

 protected:
  TFormaLeitorProprio Forma() const override { return FormaTeste; }
  bool EhNFSe(const std::string& Texto) override {
    ++TestesDeTipo;
    // JSON keeps the base's own test, so the JSON cases exercise the frame's rule and not this
    // class's.
    if (FormaTeste == TFormaLeitorProprio::flJson) return TNFSeRProprio::EhNFSe(Texto);
    // Case-sensitive and over the whole text, markup or not: "nfse" in a comment or in a field's
    // value is enough to make an NFS-e.
    return Texto.find("nfse") != std::string::npos;
  }
  bool LerXmlNfse(const TVozuXmlNode& raiz) override {
    NFSe->Numero = LerTextoFilho(&raiz, "numero");
    return true;
  }
  bool LerXmlRps(const TVozuXmlNode& raiz) override {
    NFSe->IdentificacaoRps.Numero = LerTextoFilho(&raiz, "numero");
    // Turns the provider's marker back into CRLF, the reverse of what TEscritorNota does with
    // ComQuebraDoProvedor.
    NFSe->Servico.Discriminacao = ComQuebrasRestauradas(LerTextoFilho(&raiz, "descricao"));
    return true;
  }
  bool LerJsonNfse(TVozuJSONObject& nota) override {
    NFSe->Numero = nota.GetAsString("Numero");
    return true;
  }
  bool LerJsonRps(TVozuJSONObject& nota) override {
    NFSe->IdentificacaoRps.Numero = nota.GetAsString("Numero");
    // The second argument makes the marker match in any case, so "<BR>" and "<br>" both become
    // breaks when the marker is "<br>".
    NFSe->Servico.Discriminacao = ComQuebrasRestauradas(nota.GetAsString("Descricao"), true);
    return true;
  }
  bool IniProprio() const override { return IniTeste; }
  void LerIniNfse(const vero::rtl::TCustomIniFile& ini) override {
    NFSe->Numero = ini.ReadString("IdentificacaoNFSe", "Numero", "");
  }
  void LerIniRps(const vero::rtl::TCustomIniFile& ini) override {
    NFSe->IdentificacaoRps.Numero = ini.ReadString("IdentificacaoRps", "Numero", "");
  }
};

class LeiauteProprio : public ::testing::Test {
 protected:
  // The note's Clear keeps the RPS identification: a case that must start
  // from nothing reads into a note of its own.
  std::unique_ptr<TLeitorNota> Leitor(TFormaLeitorProprio forma, const std::string& texto, TNFSe* alvo = nullptr) {
    // The reader is built on the fixture's provider and takes its line-break marker from it here,
    // so a later change to prov shows whether a read fetches it again.
    auto r = TNFSeRClass::Criar<TLeitorNota>(prov);
    r->FormaTeste = forma;
    // The reader writes into a note it does not own: a note passed as alvo must outlive the
    // reader's use.
    r->NFSe = alvo != nullptr ? alvo : &nota;
    r->SetArquivo(texto);
    return r;
  }
  std::unique_ptr<TEscritorNota> Escritor(bool texto = false) {
    auto w = TNFSeWClass::Criar<TEscritorNota>(prov);
    w->Texto = texto;
    w->NFSe = &nota;
    return w;
  }
  TProvedorABRASF prov{"http://nota.teste"};
  TNFSe nota;
};

TEST_F(LeiauteProprio, EntradaVaziaLevantaAMensagemDoTipoSemTocarANota) {
  struct Caso {
    TFormaLeitorProprio Forma;
    const char* Mensagem;
  } casos[] = {
      {TFormaLeitorProprio::flXml, "Arquivo xml não carregado."},
      {TFormaLeitorProprio::flXmlMaiusculas, "Arquivo XML não carregado."},
      {TFormaLeitorProprio::flJson, "Arquivo Json não carregado."},
  };
  for (const Caso& c : casos) {
    // One note serves the three formats, so it is cleared and given fresh sentinels each time; a
    // change made by one case cannot pass for another's.
    nota.Clear();
    nota.Numero = "77";
    nota.tpXML = TtpXML::txmlEspelho;
    // A description in the item-list form: had the frame gone on to expand it, ItemServico would
    // hold one item. The count of 0 below therefore proves the stop came earlier.
    nota.Servico.Discriminacao = "[{\"Descricao\":\"x\",\"Quantidade\":1}]";
    auto r = Leitor(c.Forma, "");
    // The reader's kind starts at a value the kind test does not yield, so a frame that assigned
    // it before the empty check would be caught.
    r->tpXML = TtpXML::txmlEspelho;
    try {
      r->LerXml();
      ADD_FAILURE() << c.Mensagem << ": nothing raised";
    } catch (const vero::rtl::Exception& e) {
      EXPECT_EQ(std::string(e.what()), c.Mensagem);
    }
    EXPECT_EQ(r->TestesDeTipo, 0) << c.Mensagem;
    EXPECT_EQ(nota.Numero, "77");
    EXPECT_EQ(nota.tpXML, TtpXML::txmlEspelho);
    EXPECT_EQ(r->tpXML, TtpXML::txmlEspelho);
    // Not even the description's items were read.
    EXPECT_EQ(nota.Servico.ItemServico.Count(), 0) << c.Mensagem;
  }
}

TEST_F(LeiauteProprio, TextoSemElementoLevantaVazioDepoisDoTesteDeTipo) {
  struct Caso {
    std::string Texto;
    TFormaLeitorProprio Forma;
    const char* Mensagem;
  } casos[] = {
      {"nfse", TFormaLeitorProprio::flXml, "Arquivo xml vazio."},
      {"<?xml version=\"1.0\"?> nfse", TFormaLeitorProprio::flXml, "Arquivo xml vazio."},
      {"   ", TFormaLeitorProprio::flXml, "Arquivo xml vazio."},
      {"<!-- nfse -->", TFormaLeitorProprio::flXmlMaiusculas, "Arquivo XML vazio."},
      {"</nfse>", TFormaLeitorProprio::flXmlMaiusculas, "Arquivo XML vazio."},
  };
  for (const Caso& c : casos) {
    nota.Clear();
    nota.Numero = "77";
    auto r = Leitor(c.Forma, c.Texto);
    // RegistroMensagem runs the call and returns the message of what it raised, or "(nada
    // levantado)" when nothing was, so one comparison covers both a wrong message and a missing
    // error.
    EXPECT_EQ(RegistroMensagem([&] { r->LerXml(); }), c.Mensagem) << c.Texto;
    // Exactly one kind test, even for three blanks: only a text of no length is refused before it.
    EXPECT_EQ(r->TestesDeTipo, 1) << c.Texto;
    EXPECT_EQ(nota.Numero, "77") << c.Texto;
    EXPECT_EQ(r->Document().Root(), nullptr) << c.Texto;
  }
}

TEST_F(LeiauteProprio, XmlMalFormadoDaOErroDoAnalisadorENaoOVazio) {
  // An unclosed root, an unclosed element that passes the kind test, and an attribute without
  // quotes. Each has an element in it, so "vazio" would be the wrong answer.
  for (const char* texto : {"<nota><numero>1</nota>", "<nfse>", "<nota a=1/>"}) {
    auto r = Leitor(TFormaLeitorProprio::flXml, texto);
    const std::string m = RegistroMensagem([&] { r->LerXml(); });
    EXPECT_NE(m, "(nada levantado)") << texto;
    EXPECT_NE(m, "Arquivo xml vazio.") << texto;
    EXPECT_EQ(r->Document().Root(), nullptr) << texto;
  }
}

TEST_F(LeiauteProprio, OTesteDeTipoEscolheOLeitorEVoltaNaNotaENoLeitor) {
  struct Caso {
    std::string Texto;
    TtpXML Tipo;
    std::string Numero, NumeroRps;
  } casos[] = {
      {"<nfse><numero>12</numero></nfse>", TtpXML::txmlNFSe, "12", ""},
      {"<nota><numero>5</numero></nota>", TtpXML::txmlRPS, "", "5"},
      // Prefixes do not hide a field.
      {"<a:nota xmlns:a=\"urn:x\"><a:numero>6</a:numero></a:nota>", TtpXML::txmlRPS, "", "6"},
      // The test is on the text, wherever it stands.
      {"<nota><numero>7</numero><obs>nfse</obs></nota>", TtpXML::txmlNFSe, "7", ""},
  };
  for (const Caso& c : casos) {
    TNFSe n;
    // Neither expected kind is the starting one, so both the NFS-e and the RPS cases need a real
    // assignment to pass.
    n.tpXML = TtpXML::txmlEspelho;
    auto r = Leitor(TFormaLeitorProprio::flXml, c.Texto, &n);
    EXPECT_TRUE(r->LerXml()) << c.Texto;
    EXPECT_EQ(n.tpXML, c.Tipo) << c.Texto;
    EXPECT_EQ(r->tpXML, c.Tipo) << c.Texto;
    // The two numbers are checked together: the one the case expects is filled and the other stays
    // empty, so running both readers would fail as surely as running the wrong one.
    EXPECT_EQ(n.Numero, c.Numero) << c.Texto;
    EXPECT_EQ(n.IdentificacaoRps.Numero, c.NumeroRps) << c.Texto;
    // The tree goes with the read.
    EXPECT_EQ(r->Document().Root(), nullptr) << c.Texto;
  }
}

TEST_F(LeiauteProprio, QuebraDoProvedorVoltaComoCRLFEItensDaDescricaoViramItens) {
  struct Caso {
    std::string Quebra;  // the provider's marker at the time of the read
    TFormaLeitorProprio Forma;
    std::string Texto, Descricao;
  } casos[] = {
      {";", TFormaLeitorProprio::flXml, "<nota><descricao>linha 1;linha 2</descricao></nota>", "linha 1\r\nlinha 2"},
      // Taken again at the start of an XML read, not only when the reader was made.
      {"|", TFormaLeitorProprio::flXml, "<nota><descricao>a|b;c</descricao></nota>", "a\r\nb;c"},
      {"", TFormaLeitorProprio::flXml, "<nota><descricao>a;b</descricao></nota>", "a;b"},
      // The test layout's JSON reading ignores case, as the JSON layouts do.
      {"<br>", TFormaLeitorProprio::flJson, "{\"DadosNota\":{\"Descricao\":\"a<BR>b<br>c\"}}", "a\r\nb\r\nc"},
  };
  for (const Caso& c : casos) {
    nota.Clear();
    prov.Geral.QuebradeLinha = ";";
    // Made while the marker is still ";", then the provider's is changed. With "|" the text
    // "a|b;c" must give "a\r\nb;c"; a reader holding on to the old marker would break at the
    // semicolon instead.
    auto r = Leitor(c.Forma, c.Texto);
    prov.Geral.QuebradeLinha = c.Quebra;
    // The JSON case sets the marker on the reader itself, so it does not depend on the provider's
    // being fetched again during the read.
    if (c.Forma == TFormaLeitorProprio::flJson) r->QuebradeLinha = c.Quebra;
    EXPECT_TRUE(r->LerXml()) << c.Texto;
    EXPECT_EQ(nota.Servico.Discriminacao, c.Descricao) << c.Texto;
  }
  // Back to the usual marker, since the provider is shared with the item cases below and the last
  // case left "<br>" in it.
  prov.Geral.QuebradeLinha = ";";

  struct Itens {
    TFormaLeitorProprio Forma;
    std::string Texto;
  } itens[] = {
      {TFormaLeitorProprio::flXml,
       "<nota><descricao>[{\"Descricao\":\"Hora\",\"Quantidade\":2,\"ValorUnitario\":10.5}]</descricao></nota>"},
      {TFormaLeitorProprio::flJson,
       "{\"DadosNota\":{\"Descricao\":\"[{\\\"Descricao\\\":\\\"Hora\\\",\\\"Quantidade\\\":2,"
       "\\\"ValorUnitario\\\":10.5}]\"}}"},
  };
  for (const Itens& c : itens) {
    nota.Clear();
    auto r = Leitor(c.Forma, c.Texto);
    EXPECT_TRUE(r->LerXml()) << c.Texto;
    // Asserted and not merely expected, because Items(0) below needs an item to exist.
    ASSERT_EQ(nota.Servico.ItemServico.Count(), 1) << c.Texto;
    EXPECT_EQ(nota.Servico.ItemServico.Items(0)->Descricao, "Hora");
    // The input carries no total: 2 × 10.5 = 21.0 is worked out while the items are read.
    EXPECT_DOUBLE_EQ(nota.Servico.ItemServico.Items(0)->ValorTotal, 21.0);
  }
}

TEST_F(LeiauteProprio, JsonRuimLevantaOErroDoAnalisadorEObjetoAusenteDaFalso) {
  // Not JSON: the parser's error; not an object at the top: the type cast's.
  for (const char* texto : {"DadosNfse", "{\"DadosNfse\":"}) {
    nota.Clear();
    nota.Numero = "77";
    auto r = Leitor(TFormaLeitorProprio::flJson, texto);
    try {
      r->LerXml();
      ADD_FAILURE() << texto << ": nothing raised";
    } catch (const vero::foundation::EJSONException&) {
    }
    EXPECT_EQ(nota.Numero, "77") << texto;
  }
  // Both are valid JSON, so the parser accepts them and the failure comes from the cast to an
  // object, even though the array holds a "DadosNfse" within.
  for (const char* texto : {"[{\"DadosNfse\":{}}]", "12"}) {
    nota.Clear();
    nota.Numero = "77";
    auto r = Leitor(TFormaLeitorProprio::flJson, texto);
    EXPECT_EQ(RegistroMensagem([&] { r->LerXml(); }), "Invalid type cast: JSON text is not an object") << texto;
    EXPECT_EQ(nota.Numero, "77") << texto;
  }
  struct Caso {
    std::string Texto;
    TtpXML Tipo;
    bool Resultado;
    std::string Numero, NumeroRps;
  } casos[] = {
      {"{\"DadosNfse\":{\"Numero\":\"9\"}}", TtpXML::txmlNFSe, true, "9", ""},
      {"{\"DadosNota\":{\"Numero\":3}}", TtpXML::txmlRPS, true, "", "3"},
      {"{}", TtpXML::txmlRPS, false, "", ""},
      {"{\"DadosNfse\":null}", TtpXML::txmlNFSe, false, "", ""},
      // A text or a number where the note's object should be: no note.
      {"{\"DadosNfse\":\"9\"}", TtpXML::txmlNFSe, false, "", ""},
      {"{\"DadosNota\":3}", TtpXML::txmlRPS, false, "", ""},
      // The kind test sees the name inside a value: an NFS-e without its object.
      {"{\"DadosNota\":{\"Numero\":\"DadosNfse\"}}", TtpXML::txmlNFSe, false, "", ""},
  };
  for (const Caso& c : casos) {
    TNFSe n;
    auto r = Leitor(TFormaLeitorProprio::flJson, c.Texto, &n);
    // False and an exception are different outcomes: a top-level object without the note's object
    // returns false, yet both kinds are still set, as the next two checks show.
    EXPECT_EQ(r->LerXml(), c.Resultado) << c.Texto;
    EXPECT_EQ(r->tpXML, c.Tipo) << c.Texto;
    EXPECT_EQ(n.tpXML, c.Tipo) << c.Texto;
    EXPECT_EQ(n.Numero, c.Numero) << c.Texto;
    EXPECT_EQ(n.IdentificacaoRps.Numero, c.NumeroRps) << c.Texto;
  }
}

TEST_F(LeiauteProprio, JsonLidoSemAcentos) {
  // Accents go from every text field shown here, the number as well as the description, before the
  // values reach the note.
  auto r = Leitor(TFormaLeitorProprio::flJson, "{\"DadosNota\":{\"Numero\":\"Ação Ímpar\",\"Descricao\":\"São João\"}}");
  EXPECT_TRUE(r->LerXml());
  EXPECT_EQ(nota.IdentificacaoRps.Numero, "Acao Impar");
  EXPECT_EQ(nota.Servico.Discriminacao, "Sao Joao");
}

TEST_F(LeiauteProprio, IniProprioSegueTipoXMLExatoEOsOutrosUsamOLeitorDaBase) {
  struct Caso {
    std::string TipoXML;
    TtpXML Tipo;
    std::string Numero, NumeroRps;
  } casos[] = {
      {"NFSE", TtpXML::txmlNFSe, "41", ""},
      {"nfse", TtpXML::txmlRPS, "", "8"},
      {"RPS", TtpXML::txmlRPS, "", "8"},
      {"", TtpXML::txmlRPS, "", "8"},
  };
  for (const Caso& c : casos) {
    TNFSe n;
    n.tpXML = TtpXML::txmlEspelho;
    // Both sections are present in every case with different numbers, 41 and 8, so the number that
    // arrives tells which INI method ran. Only the exact "NFSE" gives 41; "nfse" falls to the RPS
    // side.
    std::string ini = "[IdentificacaoNFSe]\n";
    if (!c.TipoXML.empty()) ini += "TipoXML=" + c.TipoXML + "\n";
    ini += "Numero=41\n[IdentificacaoRps]\nNumero=8\n";
    // The JSON form is chosen on purpose: LerIni reads the same INI whatever Forma says.
    auto r = Leitor(TFormaLeitorProprio::flJson, ini, &n);
    r->IniTeste = true;
    EXPECT_TRUE(r->LerIni()) << c.TipoXML;
    EXPECT_EQ(r->TipoXML, c.TipoXML);
    EXPECT_EQ(n.tpXML, c.Tipo) << c.TipoXML;
    EXPECT_EQ(n.Numero, c.Numero) << c.TipoXML;
    EXPECT_EQ(n.IdentificacaoRps.Numero, c.NumeroRps) << c.TipoXML;
  }

  // From a file too; a missing file raises the loader's message.
  vero::testsupport::TToolSandbox pasta("nfse-proprio");
  pasta.Write("nota.ini", "[IdentificacaoNFSe]\nTipoXML=NFSE\nNumero=52\n");
  nota.Clear();
  // SetArquivo gets the path here, not the content; LerIni loads the file when it runs, which is
  // why a missing one raises there and not at this call.
  auto r = Leitor(TFormaLeitorProprio::flXml, pasta.Path("nota.ini"));
  r->IniTeste = true;
  EXPECT_TRUE(r->LerIni());
  EXPECT_EQ(nota.Numero, "52");
  auto ruim = Leitor(TFormaLeitorProprio::flXml, pasta.Path("falta.ini"));
  ruim->IniTeste = true;
  EXPECT_EQ(RegistroMensagem([&] { ruim->LerIni(); }), "Arquivo: " + pasta.Path("falta.ini") + " não encontrado.");

  // Without sections of its own the base's INI reading applies.
  nota.Clear();
  // IniTeste stays false, so LerIniRps is not used. Serie proves it: the test's own method reads
  // no series.
  auto base = Leitor(TFormaLeitorProprio::flXml, "[IdentificacaoRps]\nNumero=33\nSerie=A\n");
  EXPECT_TRUE(base->LerIni());
  EXPECT_EQ(nota.IdentificacaoRps.Numero, "33");
  EXPECT_EQ(nota.IdentificacaoRps.Serie, "A");
  EXPECT_EQ(base->TipoXML, "");
}

TEST_F(LeiauteProprio, EscritorDevolveVerdadeComTudoVazioEAlertaOObrigatorio) {
  auto w = Escritor();
  // A missing mandatory field is reported through the alerts alone; the return value stays true
  // and the document is still built.
  EXPECT_TRUE(w->GerarXml());
  const std::string alertas = Alertas(*w);
  EXPECT_NE(alertas.find("Nenhum valor informado"), std::string::npos) << alertas;
  EXPECT_NE(alertas.find("Número"), std::string::npos) << alertas;
  const std::string xml = w->Document().SaveToXml();
  EXPECT_NE(xml.find("<nota xmlns=\"http://nota.teste\">"), std::string::npos) << xml;
  EXPECT_EQ(xml.find("descricao"), std::string::npos) << xml;

  // A second run starts from clean alerts and document.
  nota.IdentificacaoRps.Numero = "15";
  nota.Servico.Discriminacao = "um\r\ndois";
  // The same writer runs again on purpose. Alerts left from the first run would make the count
  // below nonzero.
  EXPECT_TRUE(w->GerarXml());
  EXPECT_EQ(w->ListaDeAlertas().Count(), 0) << Alertas(*w);
  const std::string xml2 = w->Document().SaveToXml();
  EXPECT_NE(xml2.find("<numero>15</numero><descricao>um;dois</descricao>"), std::string::npos) << xml2;
  EXPECT_EQ(w->ConteudoTexto.Count(), 0);
}

TEST_F(LeiauteProprio, EscritorDeTextoPoeODocumentoNaListaComCRLFENadaQuandoLevanta) {
  auto w = Escritor(true);
  nota.IdentificacaoRps.Numero = "15";
  nota.Servico.Discriminacao = "um\r\ndois";
  EXPECT_TRUE(w->GerarXml());
  // Two lines of text, each closed by CRLF, the last included. The description's own break is a
  // ";" and so stays within the second line.
  EXPECT_EQ(w->ConteudoTexto.Text(), "RPS 15\r\num;dois\r\n");
  EXPECT_EQ(w->Document().Root(), nullptr);

  // A number that does not convert raises out of the writer and leaves no
  // text of the run before.
  nota.IdentificacaoRps.Numero = "15A";
  EXPECT_EQ(RegistroMensagem([&] { w->GerarXml(); }), "\"15A\" is an invalid integer");
  // The list held two lines after the first run, so a count of 0 shows it is emptied before
  // GerarTexto is called, not after it succeeds.
  EXPECT_EQ(w->ConteudoTexto.Count(), 0);
}

// The provider takes the text list when the writer filled it, else the tree.
const char* const kIniServicos =
    "[Ginfes]\n"
    "Params=\n"
    "[3000001]\n"
    "Nome=Cidade Teste\n"
    "UF=PR\n"
    "Provedor=Ginfes\n"
    "Versao=2.02\n";

// Provider that differs from the base only in the writer it hands out, so the path from GerarXml
// to the document text is the real one.
class TProvedorNota : public TVozuNFSeXProvider {
 public:
  using TVozuNFSeXProvider::TVozuNFSeXProvider;
  bool Texto = false;
  // A new writer for each call, so changing Texto between two GerarXml calls takes effect on the
  // next one. The writer points at the caller's note without owning it.
  std::unique_ptr<TNFSeWClass> CriarGeradorXml(TNFSe& n) override {
    auto w = TNFSeWClass::Criar<TEscritorNota>(*this);
    w->Texto = Texto;
    w->NFSe = &n;
    return w;
  }
};

TEST(LeiauteProprioProvedor, OProvedorLevaOTextoDoEscritorDeTextoEOXmlDosOutros) {
  vero::testsupport::TToolSandbox pasta("nfse-proprio-provedor");
  const std::string ini = pasta.Path("servicos.ini");
  // The temporary stream closes at the end of this statement, so the file is complete on disk
  // before the component reads it.
  std::ofstream(ini) << kIniServicos;
  TVozuNFSeX nfse;
  TProvedorNota* provedor = nullptr;
  nfse.Configuracoes().Arquivos().SetIniServicos(ini);
  // Must be set before the city code, which is what makes the component ask for its provider. The
  // raw pointer kept here is only a view: ownership goes back to the component with the returned
  // object.
  nfse.FabricaProvedor = [&](TVozuNFSeX& c, TnfseProvedor, TVersaoNFSe, bool) {
    auto p = TVozuNFSeXProvider::Criar<TProvedorNota>(&c);
    provedor = p.get();
    return p;
  };
  // Looks up 3000001 in the INI written above and creates the provider through the factory, so the
  // services file has to be in place by now.
  nfse.Configuracoes().Geral().SetCodigoMunicipio(3000001);
  ASSERT_NE(provedor, nullptr);
  TNFSe n;
  n.IdentificacaoRps.Numero = "21";
  std::string doc, alertas;
  provedor->Texto = true;
  EXPECT_TRUE(provedor->GerarXml(n, doc, alertas));
  // rfind with position 0 is a test for "starts with": the text document must begin with its own
  // first line, with no XML declaration ahead of it.
  EXPECT_EQ(doc.rfind("RPS 21\r\n", 0), 0u) << doc;
  EXPECT_EQ(doc.find("<?xml"), std::string::npos) << doc;
  provedor->Texto = false;
  EXPECT_TRUE(provedor->GerarXml(n, doc, alertas));
  EXPECT_NE(doc.find("<numero>21</numero>"), std::string::npos) << doc;
}

}  // namespace
}  // namespace vero::documents::nfse::testes
