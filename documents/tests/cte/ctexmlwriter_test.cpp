// The CT-e XML writer: the frame (roots per kind, key, protocol, signature,
// supplement), the identification, complement, issuer, taker, service
// values and taxes, and the alerts. Expected texts are written from the
// layout, not from the writer's tables.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "documents/cte/CTeClass.h"
#include "documents/core/dfe/TabelaIBGE.h"
#include "foundation/base/VozuException.h"
#include "documents/cte/CTeXmlWriter.h"
#include "foundation/runtime/DateTime.h"
#include "documents/tests/cte/CTeDeTeste.h"

namespace vero::documents::cte {
namespace {

using testes::FusoDoEstado;
using testes::Preencher;

using vero::rtl::EncodeDateTime;

// Takes the result of the Gerar... methods that build one group. A null pointer means the group
// was left out of the document, and it is turned into "(ausente)" so that omission can be asserted
// as plain text. The caller keeps ownership of the node.
std::string Xml(const std::unique_ptr<TVozuXmlNode>& no) { return no ? no->OuterXml() : "(ausente)"; }
// Joins the alert list into one text, one alert per line, so a test can look for a fragment with
// find and print the whole list when an expectation fails.
std::string Alertas(const TCTeXmlWriter& w) {
  std::string r;
  for (int i = 0; i < w.ListaDeAlertas().Count(); ++i) r += w.ListaDeAlertas()[i] + "\n";
  return r;
}
// The search resumes one character after the last hit, so overlapping hits count too: "aa" is
// found twice in "aaa". Callers pass whole tags or alert texts, which cannot overlap themselves.
int Contar(const std::string& texto, const std::string& parte) {
  int n = 0;
  for (size_t p = texto.find(parte); p != std::string::npos; p = texto.find(parte, p + 1)) ++n;
  return n;
}
// The element names of a node's children, in order.
std::string Filhos(const TVozuXmlNode* no) {
  // Looks at direct children only and separates the names with one blank, so a single string
  // comparison checks presence, absence and order, as in "infCte infCTeSupl Signature".
  std::string r;
  for (int i = 0; i < no->ChildNodes().Count(); ++i) r += (r.empty() ? "" : " ") + no->ChildNodes()[i]->Name();
  return r;
}

// Modulus 11 of the 43 digits, weights 2 to 9 from the right.
int DigitoMod11(const std::string& chave43) {
  // Walks from the last digit to the first. The weight starts at 2 and goes back to 2 after 9, so
  // the ninth digit from the right weighs 2 again.
  int soma = 0, peso = 2;
  for (auto it = chave43.rbegin(); it != chave43.rend(); ++it) {
    soma += (*it - '0') * peso;
    peso = peso == 9 ? 2 : peso + 1;
  }
  // A remainder of 0 or 1 would give 11 or 10, which do not fit in one digit, so both become 0.
  // The key built in the tests below sums 476, leaves 3, and so gets digit 8.
  const int resto = soma % 11;
  return resto < 2 ? 0 : 11 - resto;
}

// Shared by the tests below: a filled CT-e and a writer bound to it. Tests change cte and run the
// writer again, which reads the model as it stands at that moment. The member order matters:
// members are built in the order declared, so fuso and cte exist before w and outlive it.
class CTeXmlWriterTest : public ::testing::Test {
 protected:
  // The model is filled after the writer was built on it. That works because the writer reads the
  // model while generating, not in its constructor.
  CTeXmlWriterTest() : w(cte) { Preencher(cte); }
  // Writes the document; the root element of the CT-e itself.
  TVozuXmlNode* Gerar() {
    // The run also settles ModeloDF and VersaoDF and starts a new alert list. Call it again after
    // changing mod, tpCTe or versao and before calling a single Gerar... method, or that method
    // works with the earlier kind or layout. Other field changes are picked up without it. The
    // returned pointer belongs to the writer's document, so fetch it anew after each run. With a
    // protocol number in the model, the root is the envelope.
    w.GerarXml();
    return w.Document().Root();
  }
  FusoDoEstado fuso;
  TCTe cte;
  TCTeXmlWriter w;
};

// ---- frame ----

TEST_F(CTeXmlWriterTest, RaizEVersaoPorTipoDeDocumento) {
  // The simplified types decide before the model number: 67 with tcCTeSimp still gives CTeSimp. An
  // unknown number such as 99 falls back to the plain CTe.
  struct Caso {
    int mod;
    TvkteTipoCTe tpCTe;
    const char* raiz;
    bool versaoNaRaiz;
    TModeloCTe modelo;
  } casos[] = {
      {57, TvkteTipoCTe::tcNormal, "CTe", false, TModeloCTe::moCTe},
      {67, TvkteTipoCTe::tcNormal, "CTeOS", true, TModeloCTe::moCTeOS},
      {64, TvkteTipoCTe::tcGTVe, "GTVe", true, TModeloCTe::moGTVe},
      {57, TvkteTipoCTe::tcCTeSimp, "CTeSimp", false, TModeloCTe::moCTeSimp},
      {57, TvkteTipoCTe::tcSubstCTeSimpl, "CTeSimp", false, TModeloCTe::moCTeSimp},
      {67, TvkteTipoCTe::tcCTeSimp, "CTeSimp", false, TModeloCTe::moCTeSimp},
      {99, TvkteTipoCTe::tcNormal, "CTe", false, TModeloCTe::moCTe},
  };
  // One writer goes through all the rows, so this also shows that nothing of the previous root or
  // kind stays behind.
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.raiz + std::string(" ") + std::to_string(c.mod));
    cte.ide.mod = c.mod;
    cte.ide.tpCTe = c.tpCTe;
    TVozuXmlNode* raiz = Gerar();
    EXPECT_EQ(w.ModeloDF, c.modelo);
    EXPECT_EQ(raiz->Name(), c.raiz);
    EXPECT_EQ(raiz->NamespaceURI(), "http://www.portalfiscal.inf.br/cte");
    // The version attribute on the root belongs to CTeOS and GTVe. The infCte element below
    // carries it for each kind.
    EXPECT_EQ(raiz->Attributes().Find("versao") != nullptr, c.versaoNaRaiz);
    if (c.versaoNaRaiz) {
      EXPECT_EQ(raiz->Attributes().Find("versao")->Content(), "4.00");
    }
    const TVozuXmlNode* inf = raiz->ChildNodes()[0];
    EXPECT_EQ(inf->Name(), "infCte");
    EXPECT_EQ(inf->Attributes().Find("versao")->Content(), "4.00");
    // The expected value is read from the model after the run, because the writer stores the Id it
    // has built there.
    EXPECT_EQ(inf->Attributes().Find("Id")->Content(), cte.infCte.Id);
  }
}

TEST_F(CTeXmlWriterTest, OrdemDosGruposDeInfCtePorTipo) {
  // Without a name the taker group is left out, and without content so is compl. Both are filled
  // so that their absence from a row can only come from the document kind, as with toma in the
  // normal CT-e.
  cte.toma.xNome = "TOMADOR";
  cte.compl_.xObs = "OBS";
  struct Caso {
    int mod;
    TvkteTipoCTe tpCTe;
    const char* grupos;
  } casos[] = {
      {57, TvkteTipoCTe::tcNormal, "ide compl emit vPrest imp infCTeNorm"},
      {67, TvkteTipoCTe::tcNormal, "ide compl emit toma vPrest imp infCTeNorm"},
      {64, TvkteTipoCTe::tcGTVe, "ide compl emit detGTV"},
      {57, TvkteTipoCTe::tcCTeSimp, "ide compl emit toma infCarga infModal imp total"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.grupos);
    cte.ide.mod = c.mod;
    cte.ide.tpCTe = c.tpCTe;
    EXPECT_EQ(Filhos(Gerar()->ChildNodes()[0]), c.grupos);
  }
}

TEST_F(CTeXmlWriterTest, ChaveDeAcessoIdCDVECCTVoltamAoModelo) {
  Gerar();
  // In order: state 35, year and month 2401, issuer's CNPJ 11222333000181, model 57, series 001,
  // number 000000123, emission type 1, code 12345678. That makes 2+4+14+2+3+9+1+8 = 43 digits.
  const std::string chave43 = "3524011122233300018157001000000123112345678";
  // The check digit is worked out by the test's own function, so a mistake in the writer's
  // calculation would not be repeated in the expectation.
  const std::string chave = chave43 + std::to_string(DigitoMod11(chave43));
  EXPECT_EQ(w.ChaveCTe, chave);
  EXPECT_EQ(cte.infCte.Id, "CTe" + chave);
  EXPECT_EQ(cte.ide.cDV, DigitoMod11(chave43));
  EXPECT_EQ(cte.ide.cCT, 12345678);

  // Without a code one is made up, kept in the model and in the key.
  cte.ide.cCT = 0;
  Gerar();
  // The made-up code cannot be foreseen, so from here on the expectations are derived from the
  // value found in the model.
  EXPECT_NE(cte.ide.cCT, 0);
  // Eight digits, in the key and in the element alike.
  std::string codigo = std::to_string(cte.ide.cCT);
  // Pads on the left to eight digits. The subtraction is unsigned and relies on the code having at
  // most eight digits.
  codigo.insert(0, 8 - codigo.size(), '0');
  // Positions 35 to 42 of the key hold the code and position 43 the check digit. The 35 digits
  // before the code must be the same as in the first run.
  EXPECT_EQ(w.ChaveCTe.substr(35, 8), codigo);
  EXPECT_EQ(w.ChaveCTe.substr(0, 35), chave43.substr(0, 35));
  EXPECT_EQ(cte.ide.cDV, w.ChaveCTe[43] - '0');
  EXPECT_NE(w.Document().SaveToXml().find("<cCT>" + codigo + "</cCT>"), std::string::npos);
}

TEST_F(CTeXmlWriterTest, ComProtocoloOEnvelopeEARaizEProtCTeOSegundoFilho) {
  struct Caso {
    int mod;
    TvkteTipoCTe tpCTe;
    const char* envelope;
    const char* documento;
  } casos[] = {
      {57, TvkteTipoCTe::tcNormal, "cteProc", "CTe"},
      {67, TvkteTipoCTe::tcNormal, "cteOSProc", "CTeOS"},
      {64, TvkteTipoCTe::tcGTVe, "GTVeProc", "GTVe"},
      {57, TvkteTipoCTe::tcCTeSimp, "cteSimpProc", "CTeSimp"},
  };
  // Filled once and used by all four kinds. The number in nProt is what brings the envelope;
  // clearing it at the end gives the bare document back, though the other protocol fields stay
  // filled.
  TProcCTe& p = cte.procCTe;
  p.tpAmb = TVozuTipoAmbiente::taHomologacao;
  p.verAplic = "SP-CTe-1";
  // Copied to the output as given. It ends in 0, while the key the writer computes for this
  // document ends in 8, so the expected text shows that the protocol's own key is written.
  p.chCTe = "35240111222333000181570010000001231123456780";
  p.dhRecbto = EncodeDateTime(2024, 1, 15, 10, 31, 5, 0);
  p.nProt = "135240000000001";
  p.digVal = "abc=";
  p.cStat = 100;
  p.xMotivo = "Autorizado o uso do CT-e";
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.envelope);
    cte.ide.mod = c.mod;
    cte.ide.tpCTe = c.tpCTe;
    TVozuXmlNode* raiz = Gerar();
    EXPECT_EQ(raiz->Name(), c.envelope);
    EXPECT_EQ(raiz->NamespaceURI(), "http://www.portalfiscal.inf.br/cte");
    EXPECT_EQ(raiz->Attributes().Find("versao")->Content(), "4.00");
    // An assertion that stops the test, because the next lines index the two children.
    ASSERT_EQ(raiz->ChildNodes().Count(), 2);
    EXPECT_EQ(raiz->ChildNodes()[0]->Name(), c.documento);
    EXPECT_EQ(raiz->ChildNodes()[1]->Name(), "protCTe");
  }
  // Builds the group alone, with the writer still set to the last row. The attribute is the layout
  // version, and the receipt time carries the state's offset, here -03:00.
  EXPECT_EQ(Xml(w.GerarProtCTe()),
            "<protCTe versao=\"4.00\"><infProt><tpAmb>2</tpAmb><verAplic>SP-CTe-1</verAplic>"
            "<chCTe>35240111222333000181570010000001231123456780</chCTe>"
            "<dhRecbto>2024-01-15T10:31:05-03:00</dhRecbto><nProt>135240000000001</nProt>"
            "<digVal>abc=</digVal><cStat>100</cStat><xMotivo>Autorizado o uso do CT-e</xMotivo></infProt></protCTe>");

  p.nProt.clear();
  TVozuXmlNode* raiz = Gerar();
  // The last row of the table was the simplified kind, hence this root name.
  EXPECT_EQ(raiz->Name(), "CTeSimp");
  EXPECT_EQ(w.Document().SaveToXml().find("protCTe"), std::string::npos);
}

TEST_F(CTeXmlWriterTest, AssinaturaConformeAOpcao) {
  // Unsigned, default option: no Signature.
  EXPECT_EQ(Filhos(Gerar()), "infCte");
  // As no Signature was written, the model's reference was not touched either. With the next
  // option it becomes "#" followed by the Id of infCte.
  EXPECT_TRUE(cte.Signature.URI.empty());
  w.Opcoes().TagAssinatura = TVozuTagAssinatura::taSempre;
  EXPECT_EQ(Filhos(Gerar()), "infCte Signature");
  EXPECT_EQ(cte.Signature.URI, "#" + cte.infCte.Id);
  // The signature fields in the model are still empty, so the document counts as unsigned and the
  // empty frame is written.
  w.Opcoes().TagAssinatura = TVozuTagAssinatura::taSomenteParaNaoAssinada;
  EXPECT_EQ(Filhos(Gerar()), "infCte Signature");
  // Digest, value and certificate together make the document count as signed. The same option then
  // leaves the group out, while the next one writes it.
  cte.Signature.DigestValue = "d";
  cte.Signature.SignatureValue = "s";
  cte.Signature.X509Certificate = "c";
  EXPECT_EQ(Filhos(Gerar()), "infCte");
  w.Opcoes().TagAssinatura = TVozuTagAssinatura::taSomenteSeAssinada;
  // Filled here to fix the order as well: the supplement goes between infCte and Signature, and it
  // stays when the signature is turned off.
  cte.infCTeSupl.qrCodCTe = "https://exemplo/qrcode?chCTe=1&tpAmb=2&x=0123456789";
  EXPECT_EQ(Filhos(Gerar()), "infCte infCTeSupl Signature");
  w.Opcoes().TagAssinatura = TVozuTagAssinatura::taNunca;
  EXPECT_EQ(Filhos(Gerar()), "infCte infCTeSupl");
}

TEST_F(CTeXmlWriterTest, QRCodeEmCDATAComOsMarcadoresNoTamanho) {
  // The ampersands matter: inside CDATA they have to come out unescaped, exactly as stored in the
  // model.
  cte.infCTeSupl.qrCodCTe = "https://exemplo/qrcode?chCTe=1&tpAmb=2&x=0123456789";
  Gerar();
  EXPECT_NE(w.Document().SaveToXml().find(
                "<infCTeSupl><qrCodCTe><![CDATA[https://exemplo/qrcode?chCTe=1&tpAmb=2&x=0123456789]]></qrCodCTe>"
                "</infCTeSupl>"),
            std::string::npos)
      << w.Document().SaveToXml();
  EXPECT_EQ(Contar(Alertas(w), "qrCodCTe"), 0) << Alertas(w);
  // 37 characters plus the 12 of the markers: one short of 50.
  cte.infCTeSupl.qrCodCTe = std::string(37, 'a');
  Gerar();
  EXPECT_NE(Alertas(w).find("ID:ZX02/qrCodCTe(Texto com o QR-Code impresso no DACTE) - Tamanho menor que o mínimo permitido"),
            std::string::npos)
      << Alertas(w);
  // 38 characters plus the 12 of the markers, 9 opening and 3 closing, make exactly 50, the
  // shortest length accepted. The second run also shows that the earlier alert is gone.
  cte.infCTeSupl.qrCodCTe = std::string(38, 'a');
  Gerar();
  EXPECT_EQ(Contar(Alertas(w), "qrCodCTe"), 0) << Alertas(w);
}

TEST_F(CTeXmlWriterTest, EnderecoMunicipioExteriorEZerado) {
  // City code and CEP are left unset. Both are written as zeros at full width, 7 and 8 digits, and
  // the city code raises an alert.
  TEndereco e;
  e.xLgr = "RUA B";
  e.nro = "5";
  e.xBairro = "CENTRO";
  e.xMun = "SAO PAULO";
  e.UF = "SP";
  e.cPais = 1058;
  e.xPais = "BRASIL";
  w.GerarXml();
  // The full run comes first to settle kind and layout. The list is then emptied so that the
  // checks see only what GerarEndereco adds.
  w.ListaDeAlertas().Clear();
  EXPECT_EQ(Xml(w.GerarEndereco("enderToma", e)),
            "<enderToma><xLgr>RUA B</xLgr><nro>5</nro><xBairro>CENTRO</xBairro><cMun>0000000</cMun>"
            "<xMun>SAO PAULO</xMun><CEP>00000000</CEP><UF>SP</UF><cPais>1058</cPais><xPais>BRASIL</xPais></enderToma>");
  EXPECT_NE(Alertas(w).find("ID:C09/cMun(Código IBGE do município) - Conteúdo inválido"), std::string::npos)
      << Alertas(w);
  // Pads the house number to three digits: "5" becomes "005".
  w.Opcoes().CompletarNro = true;
  // Any country but 1058 replaces city and state with 9999999, EXTERIOR and EX, even though the
  // model holds a valid São Paulo city and UF.
  e.cPais = 1600;
  e.xPais = "CHINA";
  e.cMun = 3550308;
  w.ListaDeAlertas().Clear();
  EXPECT_EQ(Xml(w.GerarEndereco("enderToma", e)),
            "<enderToma><xLgr>RUA B</xLgr><nro>005</nro><xBairro>CENTRO</xBairro><cMun>9999999</cMun>"
            "<xMun>EXTERIOR</xMun><CEP>00000000</CEP><UF>EX</UF><cPais>1600</cPais><xPais>CHINA</xPais></enderToma>");
  // The code for abroad passes the city check, and the CEP of zeros raises nothing.
  EXPECT_EQ(w.ListaDeAlertas().Count(), 0) << Alertas(w);
}

TEST_F(CTeXmlWriterTest, CampoIEIsentoSoComoEscrito) {
  EXPECT_EQ(Xml(w.GerarCampoIE("ISENTO", "SP")), "<IE>ISENTO</IE>");
  // Trimmed it is the exempt mark; the text filter drops the blanks.
  EXPECT_EQ(Xml(w.GerarCampoIE(" ISENTO ", "SP")), "<IE>ISENTO</IE>");
  // In lower case the word is not taken as the exempt mark. With no number left to write, the
  // element is omitted instead of being written empty.
  EXPECT_EQ(Xml(w.GerarCampoIE(" isento ", "SP")), "(ausente)");
  EXPECT_EQ(Xml(w.GerarCampoIE("111.222.333.444", "SP")), "<IE>111222333444</IE>");
  // Has to come before the option below. Until then the contents of the registration are not
  // checked.
  EXPECT_EQ(w.ListaDeAlertas().Count(), 0) << Alertas(w);
  w.Opcoes().ConferirInscricoes = true;
  // Called for its alert only; the returned element is dropped.
  w.GerarCampoIE("123", "SP");
  EXPECT_NE(Alertas(w).find("ID:#041/IE(Inscrição Estadual) - Conteúdo inválido"), std::string::npos) << Alertas(w);
}

// A city table with one city; it refuses an empty name as the real one.
class TabelaDeTeste : public ITabelaIBGE {
 public:
  std::string CacheArquivo() const override { return cache_; }
  void SetCacheArquivo(const std::string& a) override { cache_ = a; }
  // Clears the previous result first, so a miss leaves an empty list and the returned count agrees
  // with Cidades().
  int BuscarPorCodigo(int codigo) override {
    cidades_.clear();
    if (codigo == 3509502) cidades_.push_back({35, "SP", 3509502, "CAMPINAS", 794.6});
    return static_cast<int>(cidades_.size());
  }
  int BuscarPorNome(const std::string& cidade, const std::string& uf, bool) override {
    // Raised before the list is cleared. A normalising writer has to get over this exception,
    // which the row with neither name nor code puts to the test.
    if (cidade.empty()) throw vero::foundation::EVozuException("Nome do Município deve ser informado");
    cidades_.clear();
    if (cidade == "CAMPINAS" && uf == "SP") cidades_.push_back({35, "SP", 3509502, "CAMPINAS", 794.6});
    return static_cast<int>(cidades_.size());
  }
  // Refers to the table's own list, so the contents change with the next search.
  const std::vector<TCidadeIBGE>& Cidades() const override { return cidades_; }
  int UFToCodUF(const std::string& uf) override { return uf == "SP" ? 35 : -1; }

 private:
  std::string cache_;
  std::vector<TCidadeIBGE> cidades_;
};

TEST_F(CTeXmlWriterTest, DefinirMunicipioPelaTabelaQuandoPedido) {
  // The factory is shared by the whole test program, not owned by this writer. It has to be taken
  // out again at the end, or later tests would look cities up in the one-city table.
  RegistrarFabricaTabelaIBGE([] { return std::make_unique<TabelaDeTeste>(); });
  // The first two rows look up in opposite directions: name and state give the code, and the code
  // gives name and state. In the last row a country of 0 counts as abroad, so a valid Brazilian
  // city is still replaced.
  const struct {
    int cPais;
    const char* UF;
    const char* xMun;
    int cMun;
    int cMunEsperado;
    const char* xMunEsperado;
    const char* UFEsperada;
  } casos[] = {
      {1058, "SP", "CAMPINAS", 0, 3509502, "CAMPINAS", "SP"},
      {1058, "", "", 3509502, 3509502, "CAMPINAS", "SP"},
      // No name to look for: the code stays 0, and the writer goes on.
      {1058, "SP", "", 0, 0, "", "SP"},
      {1600, "", "", 0, 9999999, "EXTERIOR", "EX"},
      {0, "SP", "CAMPINAS", 3509502, 9999999, "EXTERIOR", "EX"},
  };
  w.Opcoes().NormatizarMunicipios = true;
  for (const auto& c : casos) {
    // The result comes back as a separate value, leaving it to the caller what to do with the
    // model.
    const TCTeXmlWriter::TMunicipio m = w.DefinirMunicipio(c.cPais, c.UF, c.xMun, c.cMun);
    EXPECT_EQ(m.cMun, c.cMunEsperado) << c.xMun << c.cMun;
    EXPECT_EQ(m.xMun, c.xMunEsperado) << c.xMun << c.cMun;
    EXPECT_EQ(m.UF, c.UFEsperada) << c.xMun << c.cMun;
  }
  // Without the option the values stay as given; the issuer's address is
  // always taken as Brazil's.
  w.Opcoes().NormatizarMunicipios = false;
  EXPECT_EQ(w.DefinirMunicipio(1058, "SP", "CAMPINAS", 0).cMun, 0);
  // The code is removed and the name set to the one city the table knows, so that the code in the
  // output can only come from the lookup.
  cte.emit.enderEmit.cMun = 0;
  cte.emit.enderEmit.xMun = "CAMPINAS";
  w.Opcoes().NormatizarMunicipios = true;
  Gerar();
  EXPECT_NE(Xml(w.GerarEnderEmit()).find("<cMun>3509502</cMun><xMun>CAMPINAS</xMun><CEP>01001000</CEP><UF>SP</UF>"),
            std::string::npos);
  // The code found goes into the XML alone; the model keeps what the user gave.
  EXPECT_EQ(cte.emit.enderEmit.cMun, 0);
  // Failed EXPECT checks do not leave the function, so this reset is reached even when a row above
  // fails.
  RegistrarFabricaTabelaIBGE(nullptr);
}

// ---- ide ----

TEST_F(CTeXmlWriterTest, IdeDeUmCTeNormal400) {
  cte.ide.toma3.toma = TvkteTomador::tmDestinatario;
  Gerar();
  // The check digit comes from the key of the run just made. It is spliced into the expected text,
  // whose other parts are fixed.
  const std::string chave = w.ChaveCTe;
  // Series and number appear without the zeros that pad them in the key: 1 and 123 here, 001 and
  // 000000123 there.
  EXPECT_EQ(Xml(w.GerarIde()),
            "<ide><cUF>35</cUF><cCT>12345678</cCT><CFOP>5353</CFOP><natOp>PRESTACAO DE SERVICO</natOp><mod>57</mod>"
            "<serie>1</serie><nCT>123</nCT><dhEmi>2024-01-15T10:30:00-03:00</dhEmi><tpImp>1</tpImp>"
            "<tpEmis>1</tpEmis><cDV>" +
                std::string(1, chave[43]) +
                "</cDV><tpAmb>2</tpAmb><tpCTe>0</tpCTe><procEmi>0</procEmi><verProc>1.0</verProc>"
                "<cMunEnv>3550308</cMunEnv><xMunEnv>SAO PAULO</xMunEnv><UFEnv>SP</UFEnv><modal>01</modal>"
                "<tpServ>0</tpServ><cMunIni>3550308</cMunIni><xMunIni>SAO PAULO</xMunIni><UFIni>SP</UFIni>"
                "<cMunFim>3304557</cMunFim><xMunFim>RIO DE JANEIRO</xMunFim><UFFim>RJ</UFFim><retira>0</retira>"
                "<indIEToma>1</indIEToma><toma3><toma>3</toma></toma3></ide>");
  // Covers the whole document as well as the extra ide, since the run above started the list. The
  // filled model therefore raises no alert of its own, which the table of alerts at the end
  // depends on.
  EXPECT_EQ(w.ListaDeAlertas().Count(), 0) << Alertas(w);
}

TEST_F(CTeXmlWriterTest, IdeDoLeiaute200TemForPagRefCTEEDataSemFuso) {
  cte.infCte.versao = 2.00;
  // Two things are tried at once. The "CTe" prefix must be dropped in the output, and the check
  // digit is 0 where modulus 11 gives 8, so the content is reported as invalid and yet written.
  cte.ide.refCTE = "CTe35240111222333000181570010000001231123456780";
  // Set from the start so that its absence in 2.00 and its presence in 3.00 both come from the
  // layout.
  cte.ide.indGlobalizado = TIndicador::tiSim;
  Gerar();
  const std::string ide = Xml(w.GerarIde());
  EXPECT_NE(ide.find("<natOp>PRESTACAO DE SERVICO</natOp><forPag>0</forPag><mod>57</mod>"), std::string::npos) << ide;
  // In 2.00 the time is written without the offset that 4.00 appends.
  EXPECT_NE(ide.find("<dhEmi>2024-01-15T10:30:00</dhEmi>"), std::string::npos) << ide;
  EXPECT_NE(ide.find("<verProc>1.0</verProc><refCTE>35240111222333000181570010000001231123456780</refCTE><cMunEnv>"),
            std::string::npos)
      << ide;
  // No indGlobalizado nor indIEToma before 3.00; toma03 is the taker's name.
  EXPECT_EQ(ide.find("indGlobalizado"), std::string::npos);
  EXPECT_EQ(ide.find("indIEToma"), std::string::npos);
  EXPECT_NE(ide.find("<toma03><toma>0</toma></toma03>"), std::string::npos) << ide;
  // The key of the reference is checked.
  EXPECT_NE(Alertas(w).find("ID:#021/refCTE(Chave de acesso do CT-e referenciado) - Conteúdo inválido"),
            std::string::npos)
      << Alertas(w);

  // 3.00 and a version the writer does not know.
  cte.infCte.versao = 3.00;
  Gerar();
  EXPECT_EQ(w.VersaoDF, TVersaoCTe::ve300);
  const std::string ide300 = Xml(w.GerarIde());
  EXPECT_EQ(ide300.find("forPag"), std::string::npos);
  EXPECT_EQ(ide300.find("refCTE"), std::string::npos);
  EXPECT_NE(ide300.find("<verProc>1.0</verProc><indGlobalizado>1</indGlobalizado>"), std::string::npos) << ide300;
  // A number that matches no known layout is taken as 2.00, not as the nearest one.
  cte.infCte.versao = 3.1;
  Gerar();
  EXPECT_EQ(w.VersaoDF, TVersaoCTe::ve200);
}

TEST_F(CTeXmlWriterTest, IndGlobalizadoSoParaSim) {
  Gerar();
  // A value other than yes leaves the element out; it is not written as 0.
  EXPECT_EQ(Xml(w.GerarIde()).find("indGlobalizado"), std::string::npos);
  cte.ide.indGlobalizado = TIndicador::tiSim;
  // No new run is needed: kind and layout are unchanged, and GerarIde reads the flag when called.
  EXPECT_NE(Xml(w.GerarIde()).find("<indGlobalizado>1</indGlobalizado>"), std::string::npos);
}

TEST_F(CTeXmlWriterTest, ContingenciaSoParaFSDA) {
  // Date and reason are both filled, so leaving them out below depends on the emission type alone.
  cte.ide.dhCont = EncodeDateTime(2024, 1, 15, 9, 0, 0, 0);
  cte.ide.xJust = "FALHA NA COMUNICACAO COM A SEFAZ";
  cte.ide.tpEmis = TVozuTipoEmissao::teContingencia;
  Gerar();
  std::string ide = Xml(w.GerarIde());
  EXPECT_EQ(ide.find("dhCont"), std::string::npos);
  EXPECT_EQ(ide.find("xJust"), std::string::npos);
  cte.ide.tpEmis = TVozuTipoEmissao::teFSDA;
  Gerar();
  ide = Xml(w.GerarIde());
  EXPECT_NE(ide.find("<tpEmis>5</tpEmis>"), std::string::npos);
  // Anchored on the closing tags at both ends, this fixes the two elements as the last ones of
  // ide, after the taker.
  EXPECT_NE(ide.find("</toma3><dhCont>2024-01-15T09:00:00-03:00</dhCont><xJust>FALHA NA COMUNICACAO COM A SEFAZ</xJust></ide>"),
            std::string::npos)
      << ide;
}

TEST_F(CTeXmlWriterTest, Toma3EToma4) {
  Gerar();
  TToma4& t = cte.ide.toma4;
  // Gives the number of toma3 groups followed by that of toma4: "10" is the first alone, "11"
  // both, "01" the second alone.
  auto tomadores = [&] {
    const std::string ide = Xml(w.GerarIde());
    return std::to_string(Contar(ide, "<toma3>")) + std::to_string(Contar(ide, "<toma4>"));
  };
  EXPECT_EQ(tomadores(), "10");
  // A registration is enough to bring in toma4, but it is the taker's name that takes toma3 out.
  // With this field alone both are written.
  t.IE = "111222333444";
  EXPECT_EQ(tomadores(), "11");
  t.xNome = "TOMADOR";
  EXPECT_EQ(tomadores(), "01");
  // Generating toma4 leaves Brazil's code in the model's address; this is one of the places where
  // the writer changes its input.
  EXPECT_EQ(t.enderToma.cPais, 1058);

  t.toma = TvkteTomador::tmOutros;
  t.CNPJCPF = "11222333000181";
  t.fone = "(11) 5555-1234";
  t.email = "a@b.com";
  // Starts again from an empty address. No country is given, and the expected text still ends with
  // Brazil's 1058.
  t.enderToma = TEndereco();
  t.enderToma.xLgr = "RUA C";
  t.enderToma.nro = "1";
  t.enderToma.xBairro = "BAIRRO";
  t.enderToma.cMun = 3550308;
  t.enderToma.xMun = "SAO PAULO";
  t.enderToma.CEP = 1001000;
  t.enderToma.UF = "SP";
  w.ListaDeAlertas().Clear();
  EXPECT_EQ(Xml(w.GerarToma4()),
            "<toma4><toma>4</toma><CNPJ>11222333000181</CNPJ><IE>111222333444</IE><xNome>TOMADOR</xNome>"
            "<fone>1155551234</fone><enderToma><xLgr>RUA C</xLgr><nro>1</nro><xBairro>BAIRRO</xBairro>"
            "<cMun>3550308</cMun><xMun>SAO PAULO</xMun><CEP>01001000</CEP><UF>SP</UF><cPais>1058</cPais>"
            "</enderToma><email>a@b.com</email></toma4>");
  EXPECT_EQ(w.ListaDeAlertas().Count(), 0) << Alertas(w);
  // Abroad: the CNPJ of zeros.
  t.enderToma.cPais = 1600;
  // The CNPJ in the model is still the Brazilian one, but for a taker abroad it is replaced in the
  // output.
  EXPECT_NE(Xml(w.GerarToma4()).find("<toma>4</toma><CNPJ>00000000000000</CNPJ><IE>"), std::string::npos);

  // The GTV-e names them toma and tomaTerceiro.
  cte.ide.mod = 64;
  cte.ide.tpCTe = TvkteTipoCTe::tcGTVe;
  // Needed for the new names: the kind is settled by the run, not by GerarToma4.
  Gerar();
  // Finding the text backwards from position 0 can only match at the start, so this is a test for
  // the beginning of the string. It is used the same way further down.
  EXPECT_EQ(Xml(w.GerarToma4()).rfind("<tomaTerceiro>", 0), 0u);
  // With a name the first taker group would be left out, so it is cleared before asking for it.
  t.xNome.clear();
  EXPECT_EQ(Xml(w.GerarToma3()), "<toma><toma>0</toma></toma>");
}

TEST_F(CTeXmlWriterTest, PercursoDoCTeOSEOcorrenciasDemais) {
  cte.ide.mod = 67;
  // One more than the limit of 10. The writer reports the excess once and still writes the eleven
  // items.
  for (int i = 0; i < 11; ++i) cte.ide.infPercurso.New()->UFPer = "MG";
  Gerar();
  // The run above has already raised the same alert. Without emptying the list the count below
  // would be 2.
  w.ListaDeAlertas().Clear();
  const std::string ide = Xml(w.GerarIde());
  EXPECT_EQ(Contar(ide, "<infPercurso><UFPer>MG</UFPer></infPercurso>"), 11);
  // CT-e OS: indIEToma after tpServ, no retira, no takers of ide.
  EXPECT_NE(ide.find("<tpServ>0</tpServ><indIEToma>1</indIEToma><cMunIni>"), std::string::npos) << ide;
  EXPECT_EQ(ide.find("retira"), std::string::npos);
  EXPECT_EQ(ide.find("toma3"), std::string::npos);
  EXPECT_EQ(Contar(Alertas(w), "ID:#023/infPercurso() - Número de ocorrências maior que o máximo permitido - Máximo 10"), 1)
      << Alertas(w);
}

TEST_F(CTeXmlWriterTest, IdeDoSimplificadoEDaGTVe) {
  // The simplified kind names just the states of origin and destination, without city codes, and
  // ends at retira with no taker group.
  cte.ide.tpCTe = TvkteTipoCTe::tcCTeSimp;
  Gerar();
  std::string ide = Xml(w.GerarIde());
  EXPECT_NE(ide.find("<tpServ>0</tpServ><UFIni>SP</UFIni><UFFim>RJ</UFFim><retira>0</retira></ide>"), std::string::npos)
      << ide;
  cte.ide.mod = 64;
  cte.ide.tpCTe = TvkteTipoCTe::tcGTVe;
  // Departure and arrival are written for the GTV-e between indIEToma and the taker.
  cte.ide.dhSaidaOrig = EncodeDateTime(2024, 1, 15, 8, 0, 0, 0);
  cte.ide.dhChegadaDest = EncodeDateTime(2024, 1, 15, 18, 0, 0, 0);
  Gerar();
  ide = Xml(w.GerarIde());
  EXPECT_EQ(ide.find("procEmi"), std::string::npos);
  EXPECT_NE(ide.find("<tpServ>0</tpServ><indIEToma>1</indIEToma><dhSaidaOrig>2024-01-15T08:00:00-03:00</dhSaidaOrig>"
                     "<dhChegadaDest>2024-01-15T18:00:00-03:00</dhChegadaDest><toma><toma>0</toma></toma></ide>"),
            std::string::npos)
      << ide;
}

TEST_F(CTeXmlWriterTest, CompraGovernamentalSoComRedutor) {
  TgCompraGovReduzido& g = cte.ide.gCompraGov;
  g.tpEnteGov = TtpEnteGov::tcgUniao;
  g.tpOperGov = TtpOperGov::togFornecimento;
  g.refDFe.New()->refDFeAnt = "35240111222333000181570010000001231123456780";
  Gerar();
  EXPECT_EQ(Xml(w.GerarGCompraGov()), "(ausente)");
  // The reduction rate decides whether the group exists; the other fields, already filled, do not
  // bring it in. The rate is written with four decimals.
  g.pRedutor = 12.5;
  EXPECT_EQ(Xml(w.GerarGCompraGov()),
            "<gCompraGov><tpEnteGov>1</tpEnteGov><pRedutor>12.5000</pRedutor><tpOperGov>1</tpOperGov>"
            "<refDFeAnt>35240111222333000181570010000001231123456780</refDFeAnt></gCompraGov>");
}

// ---- compl ----

TEST_F(CTeXmlWriterTest, ComplOmitidoOuSoComEntrega) {
  TCompl& c = cte.compl_;
  Gerar();
  EXPECT_EQ(Xml(w.GerarCompl()), "(ausente)");
  // One selector "not informed" is as good as none.
  c.Entrega.TipoData = TvkteTipoDataPeriodo::tdNaData;
  EXPECT_EQ(Xml(w.GerarCompl()), "(ausente)");
  c.Entrega.TipoHora = TvkteTipoHorarioIntervalo::thNoIntervalo;
  // The selector picks the group, and the group carries its own type code besides. semData is
  // filled further down to show that it stays out while the selector points to comData.
  c.Entrega.comData.tpPer = TvkteTipoDataPeriodo::tdNaData;
  c.Entrega.comData.dProg = vero::rtl::EncodeDate(2024, 1, 20);
  c.Entrega.noInter.tpHor = TvkteTipoHorarioIntervalo::thNoIntervalo;
  c.Entrega.noInter.hIni = vero::rtl::EncodeTime(8, 0, 0, 0);
  c.Entrega.noInter.hFim = vero::rtl::EncodeTime(17, 30, 0, 0);
  c.Entrega.semData.tpPer = TvkteTipoDataPeriodo::tdSemData;
  EXPECT_EQ(Xml(w.GerarCompl()),
            "<compl><Entrega><comData><tpPer>1</tpPer><dProg>2024-01-20</dProg></comData>"
            "<noInter><tpHor>4</tpHor><hIni>08:00:00</hIni><hFim>17:30:00</hFim></noInter></Entrega></compl>");
  // The other kinds have no delivery schedule.
  cte.ide.mod = 67;
  Gerar();
  EXPECT_EQ(Xml(w.GerarCompl()), "(ausente)");
}

TEST_F(CTeXmlWriterTest, ComplCompletoDoCTeEIdDeXObsPorTipo) {
  TCompl& c = cte.compl_;
  c.xCaracAd = "ENTREGA";
  c.xCaracSer = "NORMAL";
  c.xEmi = "JOAO";
  c.fluxo.xOrig = "SAO";
  c.fluxo.pass.New()->xPass = "CPQ";
  c.fluxo.xDest = "RIO";
  c.fluxo.xRota = "R1";
  c.origCalc = "SAO PAULO";
  c.destCalc = "RIO DE JANEIRO";
  c.xObs = "OBSERVACAO";
  TObsContCollectionItem* o = c.ObsCont.New();
  // The field name becomes an attribute of the group and the text a child element. ObsFisco uses
  // the same item type.
  o->xCampo = "CAMPO";
  o->xTexto = "TEXTO";
  TObsContCollectionItem* f = c.ObsFisco.New();
  f->xCampo = "FISCO";
  f->xTexto = "NOTA";
  Gerar();
  EXPECT_EQ(Xml(w.GerarCompl()),
            "<compl><xCaracAd>ENTREGA</xCaracAd><xCaracSer>NORMAL</xCaracSer><xEmi>JOAO</xEmi>"
            "<fluxo><xOrig>SAO</xOrig><pass><xPass>CPQ</xPass></pass><xDest>RIO</xDest><xRota>R1</xRota></fluxo>"
            "<origCalc>SAO PAULO</origCalc><destCalc>RIO DE JANEIRO</destCalc><xObs>OBSERVACAO</xObs>"
            "<ObsCont xCampo=\"CAMPO\"><xTexto>TEXTO</xTexto></ObsCont>"
            "<ObsFisco xCampo=\"FISCO\"><xTexto>NOTA</xTexto></ObsFisco></compl>");
  EXPECT_EQ(w.ListaDeAlertas().Count(), 0) << Alertas(w);
  // CT-e OS: no delivery schedule nor calculation cities, fluxo kept.
  cte.ide.mod = 67;
  Gerar();
  EXPECT_EQ(Xml(w.GerarCompl()),
            "<compl><xCaracAd>ENTREGA</xCaracAd><xCaracSer>NORMAL</xCaracSer><xEmi>JOAO</xEmi>"
            "<fluxo><xOrig>SAO</xOrig><pass><xPass>CPQ</xPass></pass><xDest>RIO</xDest><xRota>R1</xRota></fluxo>"
            "<xObs>OBSERVACAO</xObs><ObsCont xCampo=\"CAMPO\"><xTexto>TEXTO</xTexto></ObsCont>"
            "<ObsFisco xCampo=\"FISCO\"><xTexto>NOTA</xTexto></ObsFisco></compl>");
  // GTV-e: no fluxo; simplified CT-e: no xEmi.
  cte.ide.mod = 64;
  Gerar();
  EXPECT_EQ(Xml(w.GerarCompl()).rfind("<compl><xCaracAd>ENTREGA</xCaracAd><xCaracSer>NORMAL</xCaracSer><xEmi>JOAO</xEmi>"
                                      "<xObs>OBSERVACAO</xObs><ObsCont", 0),
            0u)
      << Xml(w.GerarCompl());
  cte.ide.mod = 57;
  cte.ide.tpCTe = TvkteTipoCTe::tcCTeSimp;
  Gerar();
  // fluxo follows xCaracSer directly, which shows that xEmi was dropped from between them.
  EXPECT_NE(Xml(w.GerarCompl()).find("<xCaracSer>NORMAL</xCaracSer><fluxo>"), std::string::npos);
  // A too long value alerts with the xObs ID of the kind.
  c.xObs = std::string(2001, 'x');
  Gerar();
  // The same field has a different ID in each layout: #063 in the simplified CT-e and #065 in the
  // normal one. Whoever reads an alert finds the row of the right table.
  EXPECT_NE(Alertas(w).find("ID:#063/xObs(Observações Gerais) - Tamanho maior que o máximo permitido"), std::string::npos)
      << Alertas(w);
  cte.ide.tpCTe = TvkteTipoCTe::tcNormal;
  Gerar();
  EXPECT_NE(Alertas(w).find("ID:#065/xObs(Observações Gerais) - Tamanho maior que o máximo permitido"), std::string::npos)
      << Alertas(w);
}

TEST_F(CTeXmlWriterTest, OnzeObsContTodasEscritasComUmAlerta) {
  for (int i = 0; i < 11; ++i) {
    TObsContCollectionItem* o = cte.compl_.ObsCont.New();
    o->xCampo = "C" + std::to_string(i);
    o->xTexto = "T";
  }
  // A name made of blanks counts as no value, and one of 21 characters is too long. Both items are
  // still written, so the count below stays at 11.
  cte.compl_.ObsCont.Items(0)->xCampo = "   ";
  cte.compl_.ObsCont.Items(1)->xCampo = std::string(21, 'c');
  Gerar();
  w.ListaDeAlertas().Clear();
  // The blank after the name makes this match opening tags that carry an attribute; closing tags
  // do not count.
  EXPECT_EQ(Contar(Xml(w.GerarCompl()), "<ObsCont "), 11);
  const std::string a = Alertas(w);
  EXPECT_EQ(Contar(a, "ID:F01/ObsCont(Observações de interesse do Contribuite) - Número de ocorrências maior que o "
                      "máximo permitido - Máximo 10"),
            1)
      << a;
  EXPECT_EQ(Contar(a, "ID:ZO5/xCampo(Identificação do Campo) - Nenhum valor informado"), 1) << a;
  EXPECT_EQ(Contar(a, "ID:ZO5/xCampo(Identificação do Campo) - Tamanho maior que o máximo permitido"), 1) << a;
}

// ---- emit, toma, vPrest ----

TEST_F(CTeXmlWriterTest, EmitPorLeiauteETipo) {
  // The dots are there to be removed: the expected text has 999888.
  cte.emit.IEST = "999.888";
  Gerar();
  // The issuer's address ends at UF, without the country elements that the taker's address has.
  EXPECT_EQ(Xml(w.GerarEmit()),
            "<emit><CNPJ>11222333000181</CNPJ><IE>111222333444</IE><IEST>999888</IEST>"
            "<xNome>TRANSPORTADORA TESTE</xNome><enderEmit><xLgr>RUA A</xLgr><nro>10</nro><xBairro>CENTRO</xBairro>"
            "<cMun>3550308</cMun><xMun>SAO PAULO</xMun><CEP>01001000</CEP><UF>SP</UF></enderEmit><CRT>3</CRT></emit>");
  // Before 4.00 CRT is optional; the GTV-e has none; IEST is the CT-e's from 3.00.
  cte.emit.CRT = TCRT::crtNenhum;
  cte.infCte.versao = 3.00;
  Gerar();
  EXPECT_EQ(Xml(w.GerarEmit()).find("CRT"), std::string::npos);
  // In 3.00 the missing regime is merely left out; in 4.00, checked next, the same model raises an
  // alert.
  EXPECT_EQ(Alertas(w).find("CRT"), std::string::npos) << Alertas(w);
  cte.infCte.versao = 4.00;
  Gerar();
  EXPECT_NE(Alertas(w).find("ID:#103/CRT(Código do Regime Tributário) - Nenhum valor informado"), std::string::npos)
      << Alertas(w);
  cte.ide.mod = 67;
  Gerar();
  // IEST is still in the model, so it is the CT-e OS that drops it.
  EXPECT_EQ(Xml(w.GerarEmit()).find("IEST"), std::string::npos);
  cte.ide.mod = 64;
  Gerar();
  EXPECT_EQ(Xml(w.GerarEmit()).find("CRT"), std::string::npos);
}

TEST_F(CTeXmlWriterTest, TomaDoCTeOSEDoSimplificado) {
  TToma& t = cte.toma;
  cte.ide.mod = 67;
  Gerar();
  // The taker has no name yet, and without one the group is not written.
  EXPECT_EQ(Xml(w.GerarToma()), "(ausente)");
  // After the punctuation is removed, 11 digits give the CPF element. The 14 of a CNPJ would give
  // the other one.
  t.CNPJCPF = "123.456.789-09";
  t.IE = "ISENTO";
  t.xNome = "FULANO";
  // toma and indIEToma are filled already for the first check, where the CT-e OS must not write
  // them in this group. They appear in the simplified kind below.
  t.toma = TvkteTomador::tmOutros;
  t.indIEToma = TindIEDest::inIsento;
  t.enderToma.xLgr = "RUA D";
  t.enderToma.nro = "2";
  t.enderToma.xBairro = "B";
  t.enderToma.cMun = 3550308;
  t.enderToma.xMun = "SAO PAULO";
  t.enderToma.CEP = 1001000;
  t.enderToma.UF = "SP";
  EXPECT_EQ(Xml(w.GerarToma()),
            "<toma><CPF>12345678909</CPF><IE>ISENTO</IE><xNome>FULANO</xNome><enderToma><xLgr>RUA D</xLgr>"
            "<nro>2</nro><xBairro>B</xBairro><cMun>3550308</cMun><xMun>SAO PAULO</xMun><CEP>01001000</CEP>"
            "<UF>SP</UF><cPais>1058</cPais></enderToma></toma>");
  EXPECT_EQ(t.enderToma.cPais, 1058);
  // Simplified CT-e: toma and indIEToma first, and the homologation name.
  cte.ide.mod = 57;
  cte.ide.tpCTe = TvkteTipoCTe::tcSubstCTeSimpl;
  Gerar();
  const std::string toma = Xml(w.GerarToma());
  EXPECT_EQ(toma.rfind("<toma><toma>4</toma><indIEToma>2</indIEToma><CPF>12345678909</CPF>", 0), 0u) << toma;
  // The model is set to the homologation environment, so the simplified kind replaces the taker's
  // name. The CT-e OS text above kept the real one.
  EXPECT_NE(toma.find("<xNome>CTE EMITIDO EM AMBIENTE DE HOMOLOGACAO - SEM VALOR FISCAL</xNome>"), std::string::npos);
  // The replacement is made in the output; the model's name must survive it.
  EXPECT_EQ(t.xNome, "FULANO");
}

TEST_F(CTeXmlWriterTest, VPrestEComponentes) {
  TCompCollectionItem* frete = cte.vPrest.Comp.New();
  frete->xNome = "FRETE PESO";
  frete->vComp = Currency::FromDouble(90);
  TCompCollectionItem* zero = cte.vPrest.Comp.New();
  // Its value stays zero, so the component is left out despite having a name.
  zero->xNome = "PEDAGIO";
  TCompCollectionItem* semNome = cte.vPrest.Comp.New();
  // A blank name leaves the component out even with a value of 10. Neither omission raises an
  // alert, and the totals stay at the given 100.00, not recomputed from the 90.00 listed.
  semNome->xNome = "  ";
  semNome->vComp = Currency::FromDouble(10);
  Gerar();
  EXPECT_EQ(Xml(w.GerarVPrest()),
            "<vPrest><vTPrest>100.00</vTPrest><vRec>100.00</vRec>"
            "<Comp><xNome>FRETE PESO</xNome><vComp>90.00</vComp></Comp></vPrest>");
  EXPECT_EQ(w.ListaDeAlertas().Count(), 0) << Alertas(w);
}

// ---- imp ----

TEST_F(CTeXmlWriterTest, SituacaoDoICMS) {
  // Every group used in the table is filled at once. The selector icms.CST alone then has to
  // decide which one is written.
  TICMS& icms = cte.imp.ICMS;
  icms.ICMS00.CST = TCSTIcms::cst00;
  icms.ICMS00.vBC = Currency::FromDouble(100);
  icms.ICMS00.pICMS = Currency::FromDouble(12);
  icms.ICMS00.vICMS = Currency::FromDouble(12);
  icms.ICMS20.CST = TCSTIcms::cst20;
  icms.ICMS20.pRedBC = Currency::FromDouble(10);
  icms.ICMS20.vBC = Currency::FromDouble(90);
  icms.ICMS20.pICMS = Currency::FromDouble(12);
  icms.ICMS20.vICMS = Currency::FromDouble(10.8);
  // Goes with vICMSDeson, which is zero in this group and 1.5 in ICMS60. That is why the expected
  // text has the benefit code in the latter and not here.
  icms.ICMS20.cBenef = "SP123456";
  icms.ICMS60.CST = TCSTIcms::cst60;
  icms.ICMS60.vBCSTRet = Currency::FromDouble(100);
  icms.ICMS60.vICMSSTRet = Currency::FromDouble(12);
  icms.ICMS60.pICMSSTRet = Currency::FromDouble(12);
  icms.ICMS60.vICMSDeson = 1.5;
  icms.ICMS60.cBenef = "SP123456";
  icms.ICMS90.CST = TCSTIcms::cst90;
  icms.ICMS90.vBC = Currency::FromDouble(50);
  icms.ICMS90.pICMS = Currency::FromDouble(7);
  icms.ICMS90.vICMS = Currency::FromDouble(3.5);
  icms.ICMS90.vCred = Currency::FromDouble(1);
  // The selector for this case is cstICMSOutraUF, while the code written is the group's own 90.
  icms.ICMSOutraUF.CST = TCSTIcms::cst90;
  icms.ICMSOutraUF.vBCOutraUF = Currency::FromDouble(10);
  icms.ICMSOutraUF.pICMSOutraUF = Currency::FromDouble(4);
  icms.ICMSOutraUF.vICMSOutraUF = Currency::FromDouble(0.4);
  icms.ICMSSN.indSN = 1;
  struct Caso {
    TCSTIcms cst;
    const char* xml;
  } casos[] = {
      {TCSTIcms::cst00, "<ICMS><ICMS00><CST>00</CST><vBC>100.00</vBC><pICMS>12.00</pICMS><vICMS>12.00</vICMS></ICMS00></ICMS>"},
      // vICMSDeson 0: neither it nor cBenef.
      {TCSTIcms::cst20, "<ICMS><ICMS20><CST>20</CST><pRedBC>10.00</pRedBC><vBC>90.00</vBC><pICMS>12.00</pICMS>"
                        "<vICMS>10.80</vICMS></ICMS20></ICMS>"},
      {TCSTIcms::cst60, "<ICMS><ICMS60><CST>60</CST><vBCSTRet>100.00</vBCSTRet><vICMSSTRet>12.00</vICMSSTRet>"
                        "<pICMSSTRet>12.00</pICMSSTRet><vICMSDeson>1.50</vICMSDeson><cBenef>SP123456</cBenef></ICMS60></ICMS>"},
      {TCSTIcms::cst90, "<ICMS><ICMS90><CST>90</CST><vBC>50.00</vBC><pICMS>7.00</pICMS><vICMS>3.50</vICMS>"
                        "<vCred>1.00</vCred></ICMS90></ICMS>"},
      {TCSTIcms::cstICMSOutraUF, "<ICMS><ICMSOutraUF><CST>90</CST><vBCOutraUF>10.00</vBCOutraUF>"
                                 "<pICMSOutraUF>4.00</pICMSOutraUF><vICMSOutraUF>0.40</vICMSOutraUF></ICMSOutraUF></ICMS>"},
      {TCSTIcms::cstICMSSN, "<ICMS><ICMSSN><CST>90</CST><indSN>1</indSN></ICMSSN></ICMS>"},
      {TCSTIcms::cst10, "<ICMS/>"},
      {TCSTIcms::cstVazio, "<ICMS/>"},
  };
  Gerar();
  for (const Caso& c : casos) {
    // The situation is read when GerarICMS is called, so one run before the loop is enough for all
    // rows.
    icms.CST = c.cst;
    EXPECT_EQ(Xml(w.GerarICMS()), c.xml);
  }
  // Situations without a group, such as cst10 and the empty one, give an empty ICMS element and no
  // alert.
  EXPECT_EQ(w.ListaDeAlertas().Count(), 0) << Alertas(w);
  // 40, 41 and 51 write ICMS45 with the group's own code.
  icms.CST = TCSTIcms::cst41;
  icms.ICMS45.CST = TCSTIcms::cst40;
  EXPECT_EQ(Xml(w.GerarICMS()), "<ICMS><ICMS45><CST>40</CST></ICMS45></ICMS>");
  // The group's code is required: when missing, an empty CST is written together with the alert.
  icms.ICMS45.CST = TCSTIcms::cstVazio;
  EXPECT_EQ(Xml(w.GerarICMS()), "<ICMS><ICMS45><CST/></ICMS45></ICMS>");
  EXPECT_NE(Alertas(w).find("ID:#228/CST(Código da situação tributária) - Nenhum valor informado"), std::string::npos)
      << Alertas(w);
  // ICMSSN of 2.00 has indSN alone.
  cte.infCte.versao = 2.00;
  // The layout has changed, so a run is needed before GerarICMS follows 2.00.
  Gerar();
  icms.CST = TCSTIcms::cstICMSSN;
  EXPECT_EQ(Xml(w.GerarICMS()), "<ICMS><ICMSSN><indSN>1</indSN></ICMSSN></ICMS>");
}

TEST_F(CTeXmlWriterTest, ImpTotaisEICMSUFFim) {
  TImp& imp = cte.imp;
  imp.vTotTrib = Currency::FromDouble(12.3);
  imp.vTotDFe = 100;
  Gerar();
  EXPECT_EQ(Xml(w.GerarImp()), "<imp><ICMS/><vTotTrib>12.30</vTotTrib><vTotDFe>100.00</vTotDFe></imp>");
  // A zero tax total is omitted. vTotDFe stays at 100, so its absence below comes first from the
  // simplified kind and then from layout 3.00.
  imp.vTotTrib = Currency();
  cte.ide.tpCTe = TvkteTipoCTe::tcCTeSimp;
  Gerar();
  EXPECT_EQ(Xml(w.GerarImp()), "<imp><ICMS/></imp>");
  cte.ide.tpCTe = TvkteTipoCTe::tcNormal;
  cte.infCte.versao = 3.00;
  Gerar();
  EXPECT_EQ(Xml(w.GerarImp()), "<imp><ICMS/></imp>");

  // pICMSInter alone does not call for the group.
  imp.ICMSUFFim.pICMSInter = Currency::FromDouble(12);
  EXPECT_EQ(Xml(w.GerarICMSUFFim()), "(ausente)");
  // The taker now is a non-contributor and the route goes from SP to RJ. This requires the group,
  // so it is written even with all values at zero.
  cte.ide.indIEToma = TindIEDest::inNaoContribuinte;
  imp.ICMSUFFim.pICMSInter = Currency();
  EXPECT_EQ(Xml(w.GerarICMSUFFim()),
            "<ICMSUFFim><vBCUFFim>0.00</vBCUFFim><pFCPUFFim>0.00</pFCPUFFim><pICMSUFFim>0.00</pICMSUFFim>"
            "<pICMSInter>0.00</pICMSInter><vFCPUFFim>0.00</vFCPUFFim><vICMSUFFim>0.00</vICMSUFFim>"
            "<vICMSUFIni>0.00</vICMSUFIni></ICMSUFFim>");
  // Origin and destination are now the same state, so the group is no longer required. A single
  // nonzero amount, set next, still brings it in.
  cte.ide.UFFim = "SP";
  EXPECT_EQ(Xml(w.GerarICMSUFFim()), "(ausente)");
  imp.ICMSUFFim.vICMSUFIni = Currency::FromDouble(1);
  EXPECT_NE(Xml(w.GerarICMSUFFim()).find("<vICMSUFIni>1.00</vICMSUFIni>"), std::string::npos);
}

TEST_F(CTeXmlWriterTest, TributosFederaisDoCTeOS) {
  cte.ide.mod = 67;
  cte.ide.tpServ = TvkteTipoServico::tsTranspPessoas;
  cte.toma.CNPJCPF = "11.222.333/0001-81";
  Gerar();
  // For passenger transport with a CNPJ taker vINSS is required, so the zero is written instead of
  // omitting the group.
  EXPECT_EQ(Xml(w.GerarInfTribFed()), "<infTribFed><vINSS>0.00</vINSS></infTribFed>");
  EXPECT_NE(Xml(w.GerarImp()).find("<infTribFed><vINSS>0.00</vINSS></infTribFed>"), std::string::npos);
  // A CPF taker in Brazil: nothing required.
  cte.toma.CNPJCPF = "12345678909";
  cte.toma.enderToma.cPais = 1058;
  EXPECT_EQ(Xml(w.GerarInfTribFed()), "(ausente)");
  cte.imp.infTribFed.vPIS = Currency::FromDouble(1.65);
  // The group is present because of the PIS amount, and vINSS, not required for this taker, is
  // left out at zero.
  EXPECT_EQ(Xml(w.GerarInfTribFed()), "<infTribFed><vPIS>1.65</vPIS></infTribFed>");
  // Never in a normal CT-e nor in 2.00.
  cte.ide.mod = 57;
  Gerar();
  // The PIS amount is still in the model, so the absence is due to the kind here and to the layout
  // in the check after it.
  EXPECT_EQ(Xml(w.GerarImp()).find("infTribFed"), std::string::npos);
  cte.ide.mod = 67;
  cte.infCte.versao = 2.00;
  Gerar();
  EXPECT_EQ(Xml(w.GerarImp()).find("infTribFed"), std::string::npos);
}

// ---- alerts ----

TEST_F(CTeXmlWriterTest, AlertasDeValorAusenteTamanhoEDecimais) {
  struct Caso {
    const char* nome;
    // A plain function pointer; the lambdas in the table capture nothing and therefore convert to
    // it. Each one spoils a single aspect of a valid document.
    void (*mudar)(TCTe&);
    const char* alerta;
  } casos[] = {
      {"natOp vazio", [](TCTe& c) { c.ide.natOp.clear(); },
       "ID:#008/natOp(Descrição da Natureza da Operação) - Nenhum valor informado"},
      {"xNome do emitente vazio", [](TCTe& c) { c.emit.xNome = ""; },
       "ID:#101/xNome(Razão social ou Nome) - Nenhum valor informado"},
      {"xCaracAd longo", [](TCTe& c) { c.compl_.xCaracAd = std::string(16, 'a'); },
       "ID:#060/xCaracAd(Caracteristica adicional do transporte) - Tamanho maior que o máximo permitido"},
      {"xJust curto", [](TCTe& c) {
         // The reason is written for this emission type and not for the normal one, so without
         // this line the short text would go unnoticed.
         c.ide.tpEmis = TVozuTipoEmissao::teFSDA;
         c.ide.xJust = "CURTA";
       },
       "ID:#058/xJust(Justificativa da entrada em contingência) - Tamanho menor que o mínimo permitido"},
      {"vTPrest de 16 dígitos", [](TCTe& c) { c.vPrest.vTPrest = Currency::FromDouble(1e13); },
       "ID:#209/vTPrest(Valor total da prestação do serviço) - Tamanho maior que o máximo permitido"},
      {"UFEnv inválida", [](TCTe& c) { c.ide.UFEnv = "XX"; }, "ID:#024/UFEnv(Sigla da UF) - Conteúdo inválido"},
      {"cUF inválido", [](TCTe& c) { c.ide.cUF = 99; }, "ID:#005/cUF(Código IBGE da UF) - Conteúdo inválido"},
      {"cMunIni inválido", [](TCTe& c) { c.ide.cMunIni = 1234567; },
       "ID:#028/cMunIni(Código do Município onde o CT-e está sendo emitido) - Conteúdo inválido"},
      {"passagens demais", [](TCTe& c) {
         // One more than the 990 allowed. The alert comes once for the group, not for each excess
         // item.
         for (int i = 0; i < 991; ++i) c.compl_.fluxo.pass.New()->xPass = "P";
       },
       "ID:#065/pass() - Número de ocorrências maior que o máximo permitido - Máximo 990"},
      {"componentes demais", [](TCTe& c) {
         for (int i = 0; i < 991; ++i) {
           TCompCollectionItem* it = c.vPrest.Comp.New();
           // Name and value are both set because a component lacking either is not written.
           it->xNome = "C";
           it->vComp = Currency::FromDouble(1);
         }
       },
       "ID:#211/Comp() - Número de ocorrências maior que o máximo permitido - Máximo 990"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    // A new document and writer for each row, so no change carries over to the next. The document
    // is declared before the writer that reads it and thus outlives it.
    TCTe doc;
    Preencher(doc);
    c.mudar(doc);
    TCTeXmlWriter escritor(doc);
    escritor.GerarXml();
    // Exactly one alert: the change must be noticed, must not set off others, and the untouched
    // rest of the document must raise none.
    EXPECT_EQ(escritor.ListaDeAlertas().Count(), 1) << Alertas(escritor);
    EXPECT_NE(Alertas(escritor).find(c.alerta), std::string::npos) << Alertas(escritor);
  }
}

}  // namespace
}  // namespace vero::documents::cte
