// One RPS in the note's INI form (testdata/nfse-layouts/rps-abrasf2.ini)
// read by each layout's reader and written by its writer, the RPS inside
// its provider's batch judged by xmllint against the provider's schema
// (the elements the shipped schema lacks named and taken out).

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "documents/nfse/layouts/ABRASFv1/ABRASFv1Reader.h"
#include "documents/nfse/layouts/ABRASFv1/ABRASFv1Writer.h"
#include "documents/nfse/layouts/ABRASFv2/ABRASFv2Reader.h"
#include "documents/tests/nfse/LeiautesV2Teste.h"
#include "testsupport/ToolSandbox.h"

namespace vero::documents::nfse::testes {
namespace {

// The build passes the test data folder as a macro, so the path does not depend on the directory
// the tests run from. Both tests below read this one file.
const std::string kIni = std::string(VERO_TESTDATA_DIR) + "/nfse-layouts/rps-abrasf2.ini";

// EloTech's deduction kinds ("M" materials), the base codes otherwise.
class TProvedorIni : public TProvedorV2 {
 public:
  using TProvedorV2::TProvedorV2;
  // Materials is the one kind with a code here; any other kind becomes an empty text.
  // StrToTipoDeducao is the way back.
  std::string TipoDeducaoToStr(TTipoDeducao t) override { return t == TTipoDeducao::tdMateriais ? "M" : ""; }
  // Ok is set for the exact text "M" and nothing else. Other input, the empty text included, gives
  // Ok false together with tdNenhum, so a caller that ignores Ok still gets "no deduction".
  TTipoDeducao StrToTipoDeducao(bool& Ok, const std::string& s) override {
    Ok = s == "M";
    return Ok ? TTipoDeducao::tdMateriais : TTipoDeducao::tdNenhum;
  }
};

// The schema looks at the structure of a signature, not at its cryptography, so any well-formed
// base64 will do for the digest and the signature value. The block declares its own namespace and
// can therefore be inserted anywhere in a batch.
const std::string kAssinatura =
    "<Signature xmlns=\"http://www.w3.org/2000/09/xmldsig#\"><SignedInfo><CanonicalizationMethod "
    "Algorithm=\"http://www.w3.org/TR/2001/REC-xml-c14n-20010315\"/><SignatureMethod "
    "Algorithm=\"http://www.w3.org/2000/09/xmldsig#rsa-sha1\"/><Reference URI=\"\"><DigestMethod "
    "Algorithm=\"http://www.w3.org/2000/09/xmldsig#sha1\"/><DigestValue>AAAA</DigestValue></Reference></SignedInfo>"
    "<SignatureValue>AAAA</SignatureValue></Signature>";

// Cuts each named element out together with its content, however often it occurs. The search is
// for the bare opening tag, so an element written with attributes or a prefix is not matched.
std::string SemElementos(std::string xml, const std::vector<std::string>& nomes) {
  for (const std::string& nome : nomes)
    for (size_t a = xml.find("<" + nome + ">"); a != std::string::npos; a = xml.find("<" + nome + ">")) {
      const std::string fim = "</" + nome + ">";
      // The first closing tag after the opening one ends the cut, so an element must not contain
      // another of its own name. An opening tag with no closing tag has to leave the loop, which
      // would otherwise find the same tag again without end.
      const size_t b = xml.find(fim, a);
      if (b == std::string::npos) break;
      // The length covers both tags: in "x<N>1</N>y" a is 1 and b is 5, so 5 + 4 - 1 = 8
      // characters go and "xy" stays.
      xml.erase(a, b + fim.size() - a);
    }
  return xml;
}

// The leading space goes with the declaration, so the tag closes up to its plain form. Elements
// that relied on this default namespace are in none afterwards.
std::string SemNameSpace(std::string xml, const std::string& ns) {
  const std::string a = " xmlns=\"" + ns + "\"";
  for (size_t q = xml.find(a); q != std::string::npos; q = xml.find(a)) xml.erase(q, a.size());
  return xml;
}

// The namespace is declared on the root alone and the RPS inherits it. QuantidadeRps is fixed at
// 1, so rps must hold exactly one RPS.
std::string LoteV1(const std::string& rps, const std::string& ns) {
  return "<EnviarLoteRpsEnvio xmlns=\"" + ns +
         "\"><LoteRps id=\"L7\"><NumeroLote>7</NumeroLote><Cnpj>11222333000181</Cnpj>"
         "<InscricaoMunicipal>12345</InscricaoMunicipal><QuantidadeRps>1</QuantidadeRps><ListaRps>" +
         rps + "</ListaRps></LoteRps></EnviarLoteRpsEnvio>";
}

// Unlike LoteV1, the requester's identification comes before the batch, and the CNPJ sits inside a
// CpfCnpj group in both places. The count is again fixed at one RPS.
std::string LoteEloTech(const std::string& rps, const std::string& ns) {
  return "<EnviarLoteRpsEnvio xmlns=\"" + ns +
         "\"><IdentificacaoRequerente><CpfCnpj><Cnpj>11222333000181</Cnpj></CpfCnpj>"
         "<InscricaoMunicipal>12345</InscricaoMunicipal><Senha>segredo</Senha><Homologa>true</Homologa>"
         "</IdentificacaoRequerente><LoteRps versao=\"2.03\"><NumeroLote>1</NumeroLote><CpfCnpj><Cnpj>11222333000181"
         "</Cnpj></CpfCnpj><InscricaoMunicipal>12345</InscricaoMunicipal><QuantidadeRps>1</QuantidadeRps><ListaRps>" +
         rps + "</ListaRps></LoteRps></EnviarLoteRpsEnvio>";
}

struct TCasoIni {
  const char* escritor;
  const char* leitor;
  bool v1;
  // Handed to the writer only; the version a batch states comes from the function in lote.
  TVersaoNFSe versao;
  std::string nameSpace;
  std::string xsd;
  std::vector<std::string> ausentes;
  std::function<std::string(const std::string& rps, const std::string& ns)> lote;
};

TEST(LeiautesIni, TheIniRpsWrittenByEachLayoutPassesItsSchema) {
  // These are namespace names, even where they look like the address of a schema. The schema used
  // for the check is the file named in xsd.
  const std::string centi = "http://www.centi.com.br/files/nfse.xsd";
  const std::string elotech = "http://shad.elotech.com.br/schemas/iss/nfse_v2_03.xsd";
  const std::string tinus = "http://www.tinus.com.br";
  const auto v202 = [](const std::string& rps, const std::string& ns) { return LoteV2(rps, "2.02", ns); };
  const TCasoIni casos[] = {
      {"TNFSeW_Elotech203", "TNFSeR_EloTech203", false, TVersaoNFSe::ve203, elotech, "ELOTECH/nfse_v2_03.xsd",
       {"IBSCBS"}, LoteEloTech},
      {"TNFSeW_Centi202", "TNFSeR_ABRASFv2", false, TVersaoNFSe::ve202, centi, "CENTI/nfse.xsd", {"CodigoNbs"},
       [](const std::string& rps, const std::string& ns) {
         std::string l = LoteV2(rps, "2.02", ns);
         l.insert(l.rfind("</EnviarLoteRpsEnvio>"), kAssinatura);
         // Centi's batch carries two signatures: one before the closing root tag and one right
         // after the declaration. The closing tag of the declaration is 32 characters long, so the
         // offset lands just behind it.
         l.insert(l.find("</InfDeclaracaoPrestacaoServico>") + 32, kAssinatura);
         return l;
       }},
      {"TNFSeW_fintelISS200", "TNFSeR_ABRASFv2", false, TVersaoNFSe::ve200, kNameSpaceV2, "FINTEL/nfse.xsd", {},
       [](const std::string& rps, const std::string& ns) { return SemNameSpace(LoteV2(rps, "2.00", ns), ns); }},
      {"TNFSeW_Giss204", "TNFSeR_Giss204", false, TVersaoNFSe::ve204, kNameSpaceV2, "ABRASF/nfse_v2_04.xsd", {},
       [](const std::string& rps, const std::string& ns) { return LoteV2(rps, "2.04", ns); }},
      {"TNFSeW_GestaoISS202", "TNFSeR_ABRASFv2", false, TVersaoNFSe::ve202, kNameSpaceV2, "ABRASF/nfse_v2_02.xsd", {},
       v202},
      {"TNFSeW_Tinus", "TNFSeR_ABRASFv1", true, TVersaoNFSe::ve100, tinus, "TINUS/nfsetempuri.xsd", {}, LoteV1},
      {"TNFSeW_Thema", "TNFSeR_Thema", true, TVersaoNFSe::ve100, kNameSpaceABRASF, "ABRASF/nfse.xsd", {}, LoteV1},
  };
  const std::string ini = vero::testsupport::ReadWholeFile(kIni);
  for (const TCasoIni& c : casos) {
    SCOPED_TRACE(c.escritor);
    // Provider, note, reader and writer are new for each case, so the "id" setting and the changed
    // nature of operation cannot reach the next layout.
    TProvedorIni p(c.nameSpace);
    // The ABRASF 1.00 schemas name the Id attribute "id".
    if (c.v1) p.Geral.NomeAtributoId = "id";
    TNFSe n;
    std::unique_ptr<TNFSeRClass> r;
    if (c.v1)
      r = CriarLeitorABRASFv1(p, c.leitor);
    else
      r = CriarLeitorABRASFv2(p, c.leitor);
    ASSERT_NE(r, nullptr);
    // The reader fills the caller's note through this pointer. The note is declared before the
    // reader and so outlives it.
    r->NFSe = &n;
    r->SetArquivo(ini);
    ASSERT_TRUE(r->LerIni());
    ASSERT_EQ(n.Servico.ItemServico.Count(), 2);
    // The Tinus schema takes the natures of operation 1 to 6 alone.
    if (std::string(c.escritor) == "TNFSeW_Tinus") n.NaturezaOperacao = TnfseNaturezaOperacao::no1;
    std::string rps;
    if (c.v1) {
      auto w = CriarEscritorABRASFv1(p, c.escritor);
      ASSERT_NE(w, nullptr);
      rps = EscreverComo(std::move(w), n, c.versao).Xml;
    } else {
      rps = EscreverV2(p, c.escritor, n, c.versao).Xml;
    }
    // The absent elements are removed from the RPS before it is wrapped, which leaves the batch's
    // own elements alone. An empty result means the schema had no complaint.
    EXPECT_EQ(EsquemaNFSe(c.lote(SemElementos(rps, c.ausentes), c.nameSpace), c.xsd), "");
  }
}

TEST(LeiautesIni, EloTechsIniReaderTakesTheDeductionSection) {
  TProvedorIni p;
  TNFSe n;
  auto r = CriarLeitorABRASFv2(p, "TNFSeR_EloTech203");
  r->NFSe = &n;
  r->SetArquivo(vero::testsupport::ReadWholeFile(kIni));
  ASSERT_TRUE(r->LerIni());
  ASSERT_EQ(n.Servico.ItemServico.Count(), 2);
  // The section's "M" becomes materials through the provider's StrToTipoDeducao. The second item
  // keeps tdNenhum, which shows that the deduction is tied to its own item.
  EXPECT_EQ(n.Servico.ItemServico.Items(0)->DadosDeducao.TipoDeducao, TTipoDeducao::tdMateriais);
  EXPECT_EQ(n.Servico.ItemServico.Items(0)->DadosDeducao.ValorADeduzir, 10);
  EXPECT_EQ(n.Servico.ItemServico.Items(1)->DadosDeducao.TipoDeducao, TTipoDeducao::tdNenhum);
  // The shared reader does not know that section.
  TNFSe comum;
  // Provider and INI text are the same as above, so the difference in the result can come from the
  // reader class alone.
  auto base = CriarLeitorABRASFv2(p, "TNFSeR_ABRASFv2");
  base->NFSe = &comum;
  base->SetArquivo(vero::testsupport::ReadWholeFile(kIni));
  ASSERT_TRUE(base->LerIni());
  EXPECT_EQ(comum.Servico.ItemServico.Items(0)->DadosDeducao.ValorADeduzir, 0);
}

}  // namespace
}  // namespace vero::documents::nfse::testes
