// The small provider overrides: the writers' Id texts, extra Servico
// elements, the IBS/CBS group of the declaration, MegaSoft's own Servico,
// SisPMJP's ISS switch and ISSDigital's national provider group; the
// readers' extra Servico elements, NFS-e IBS/CBS group, city tables and
// six-digit codes, Libre's provider group and SiapNet's ISS total.

#include <gtest/gtest.h>

#include <string>

#include "documents/core/xml/VozuXmlDocument.h"
#include "documents/nfse/layouts/Pequenos/LeitoresPequenos.h"
#include "documents/tests/nfse/LeiautesPorNome.h"
#include "foundation/runtime/DateTime.h"
#include "testsupport/ToolSandbox.h"

namespace vero::documents::nfse::testes {
namespace {

using vero::rtl::EncodeDate;
using Fam = TFamiliaLeiaute;

// One text serves both sides: the test provider is built with it and Nfse() puts it on the root of
// the documents to be read, so the two can't drift apart.
const std::string kNameSpace = "http://www.abrasf.org.br/nfse.xsd";

class TProvedorPequenos : public TProvedorABRASF {
 public:
  // The attribute name has to be set here because the Id test looks for the literal text <Rps
  // Id="..."> in the written document.
  TProvedorPequenos() : TProvedorABRASF(kNameSpace) { Geral.NomeAtributoId = "Id"; }
};

// The base note shared by the writer tests. Each test calls it first and then overrides single
// fields, so a changed value here moves expected texts in several tables: ValorIss 5 appears as
// 5.00, IssRetido stNormal as 2, and CodigoNBS inside the HM2 and MegaSoft fragments.
void Preencher(TNFSe& n) {
  n.IdentificacaoRps.Numero = "0012";
  n.IdentificacaoRps.Serie = "A";
  n.IdentificacaoRps.Tipo = TTipoRPS::trRPS;
  n.DataEmissao = vero::rtl::EncodeDateTime(2025, 3, 4, 8, 0, 0, 0);
  n.Competencia = EncodeDate(2025, 3, 4);
  n.OptanteSimplesNacional = TnfseSimNao::snNao;
  n.IncentivadorCultural = TnfseSimNao::snNao;
  // Punctuated on purpose: the Saatri declaration rows expect the digits alone,
  // Declaracao_11222333000181.
  n.Prestador.IdentificacaoPrestador.CNPJCPF = "11.222.333/0001-81";
  n.Prestador.IdentificacaoPrestador.InscricaoMunicipal = "77";
  n.Prestador.RazaoSocial = "Prestadora";
  n.Prestador.Endereco.Endereco = "Rua P";
  n.Prestador.Endereco.CodigoMunicipio = "2211001";
  TDadosServico& s = n.Servico;
  s.ItemListaServico = "0107";
  s.Discriminacao = "Servico";
  s.CodigoMunicipio = "2211001";
  s.CodigoNBS = "101011000";
  s.Valores.ValorServicos = 100;
  s.Valores.ValorIss = 5;
  s.Valores.IssRetido = TnfseIssRetido::stNormal;
  TDadosTomador& t = n.Tomador;
  t.IdentificacaoTomador.CNPJCPF = "12345678909";
  t.RazaoSocial = "Tomador";
  t.Contato.Email = "t@exemplo.com.br";
}

// One Id case: declaracao picks which of the two Id methods is called, and id is the whole text
// expected in InfID.ID, not a fragment.
struct CasoId {
  const char* classe;
  bool declaracao;
  const char* numero;
  const char* serie;
  const char* id;
};

// The rows pin small differences between writers. Number 5 with series B gives rps5B1 in
// ModernizacaoPublica202 but rps5B in SafeWeb200, Saatri keeps the leading zeros of 0012, and
// ISSGoiania200 turns N-5 into 5 before adding the series.
TEST(EscritoresPequenos, IdTextsOfTheirOwn) {
  const CasoId casos[] = {
      {"TNFSeW_Saatri201", false, "0012", "A", "rps0012A1"},
      {"TNFSeW_Saatri203", false, "0012", "A", "rps0012A1"},
      {"TNFSeW_Saatri201", true, "0012", "A", "Declaracao_11222333000181"},
      {"TNFSeW_Saatri203", true, "0012", "A", "Declaracao_11222333000181"},
      {"TNFSeW_PRODAUB204", true, "77", "1", "ID_7711"},
      {"TNFSeW_ISSGoiania200", false, "N-5", "B", "rps5B"},
      {"TNFSeW_ModernizacaoPublica202", false, "5", "B", "rps5B1"},
      {"TNFSeW_SafeWeb200", false, "5", "B", "rps5B"},
      {"TNFSeW_SafeWeb200", true, "5", "B", ""},
  };
  for (const CasoId& c : casos) {
    SCOPED_TRACE(std::string(c.classe) + (c.declaracao ? " declaração" : " rps"));
    TProvedorPequenos p;
    TNFSe n;
    Preencher(n);
    n.IdentificacaoRps.Numero = c.numero;
    n.IdentificacaoRps.Serie = c.serie;
    // A marker left in the field beforehand. The SafeWeb200 declaration row expects an empty text,
    // so the writer has to clear the field; merely leaving it alone would keep "antes" and fail.
    n.InfID.ID = "antes";
    auto w = EscritorPorNome(p, Fam::ABRASFv2, c.classe);
    // A fatal check, because the writer is dereferenced on the next lines. An unknown class name
    // ends the whole test, not just this row.
    ASSERT_NE(w, nullptr);
    // The writer works on the note through this pointer, so it must be set before either Id method
    // runs; the result is then read back from n itself.
    w->NFSe = &n;
    if (c.declaracao)
      w->DefinirIDDeclaracao();
    else
      w->DefinirIDRps();
    EXPECT_EQ(n.InfID.ID, c.id);
  }
  // The declaration then carries no Id text.
  TProvedorPequenos p;
  TNFSe n;
  Preencher(n);
  // The same empty declaration Id seen through a complete write: the element opens without an
  // attribute and is followed at once by the Rps, whose Id is rps plus 0012 plus A.
  const std::string rps = EscreverPorNome(p, Fam::ABRASFv2, "TNFSeW_SafeWeb200", n, nullptr, TVersaoNFSe::ve200);
  EXPECT_NE(rps.find("<InfDeclaracaoPrestacaoServico><Rps Id=\"rps0012A\">"), std::string::npos) << rps;
}

// Both texts are searched for in the written document. A presente that spans several tags also
// proves their order and that nothing stands between them. ausente can't be empty, since an empty
// text is found at position 0 and the check would fail; rows with nothing to exclude use "never".
struct Caso {
  const char* caso;
  const char* classe;
  // A plain function pointer, so the lambdas in the table can't capture anything; they reach the
  // note only through their parameter.
  void (*preparar)(TNFSe&);
  const char* presente;
  const char* ausente;
};

// Each row changes the base note and checks one writer's departure from the common layout. The
// MegaSoft rows show a Servico whose IssRetido, city and Exigibiladade follow Valores directly,
// with no contact group and no Status after the issue date.
TEST(EscritoresPequenos, GroupsAndSwitchesOfTheirOwn) {
  const Caso casos[] = {
      {"HM2 tributável", "TNFSeW_HM2203",
       [](TNFSe& n) {
         n.Servico.CodigoTributacaoNacional = "010701";
         // The immunity type is filled although the taxation is left at its default, which is
         // written as 1. The element must then stay out: it belongs to the immune case of the next
         // row only.
         n.Servico.Valores.tribMun.tpImunidade = TtpImunidade::timTemplos;
       },
       "<cTribNac>010701</cTribNac><cNBS>101011000</cNBS><tribISSQN>1</tribISSQN></Servico>", "tpImunidade"},
      {"HM2 imune", "TNFSeW_HM2203",
       [](TNFSe& n) {
         // With immunity chosen, tribISSQN becomes 2 and the immunity type follows it as the last
         // element of Servico.
         n.Servico.Valores.tribMun.tribISSQN = TtribISSQN::tiImunidade;
         n.Servico.Valores.tribMun.tpImunidade = TtpImunidade::timTemplos;
       },
       "<tribISSQN>2</tribISSQN><tpImunidade>2</tpImunidade></Servico>", "<cNBS></cNBS>"},
      {"MegaSoft", "TNFSeW_MegaSoft200", [](TNFSe& n) { n.Servico.InfAdicional = "extra"; },
       "</Valores><IssRetido>2</IssRetido><CodigoMunicipio>2211001</CodigoMunicipio><Exigibilidade>1</Exigibilidade>"
       "<NumeroNbs>101011000</NumeroNbs><Discriminacao>Servico</Discriminacao><InfAdicional>extra</InfAdicional>"
       "</Servico>",
       "<Contato>"},
      {"MegaSoft sem Status", "TNFSeW_MegaSoft200", [](TNFSe&) {}, "</DataEmissao></Rps>", "<Status>"},
      {"SisPMJP optante EPP", "TNFSeW_SisPMJP202",
       [](TNFSe& n) {
         // The SisPMJP rows cross the Simples option with the special regime. Simples with
         // retMicroempresarioEmpresaPP leaves ValorIss out, the same regime without Simples writes
         // it, Simples with retMicroempresaMunicipal writes it, and neither option nor regime
         // leaves it out.
         n.OptanteSimplesNacional = TnfseSimNao::snSim;
         n.RegimeEspecialTributacao = TnfseRegimeEspecialTributacao::retMicroempresarioEmpresaPP;
       },
       "</Valores>", "<ValorIss>"},
      {"SisPMJP não optante EPP", "TNFSeW_SisPMJP202",
       [](TNFSe& n) {
         n.RegimeEspecialTributacao = TnfseRegimeEspecialTributacao::retMicroempresarioEmpresaPP;
         // Zero is used to show that the element is forced in this combination: it comes out as
         // 0.00 instead of being dropped as an empty value.
         n.Servico.Valores.ValorIss = 0;
       },
       "<ValorIss>0.00</ValorIss>", "Contato><Email></Email>"},
      {"SisPMJP optante ME municipal", "TNFSeW_SisPMJP202",
       [](TNFSe& n) {
         n.OptanteSimplesNacional = TnfseSimNao::snSim;
         n.RegimeEspecialTributacao = TnfseRegimeEspecialTributacao::retMicroempresaMunicipal;
       },
       "<ValorIss>5.00</ValorIss>", "never"},
      {"SisPMJP não optante sem regime", "TNFSeW_SisPMJP202", [](TNFSe&) {}, "</Valores>", "<ValorIss>"},
      {"ISSe com IBS/CBS", "TNFSeW_ISSe201",
       [](TNFSe& n) {
         // Enough content for the declaration to carry the group; the next row leaves the base
         // note as it is and expects no IBSCBS element.
         n.IBSCBS.dest.RazaoSocial = "Destinatario";
         n.IBSCBS.valores.trib.gIBSCBS.CST = TCSTIBSCBS::cst000;
       },
       "<IBSCBS>", "never"},
      {"ISSe sem IBS/CBS", "TNFSeW_ISSe201", [](TNFSe&) {}, "</InfDeclaracaoPrestacaoServico>", "<IBSCBS>"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.caso);
    TProvedorPequenos p;
    TNFSe n;
    Preencher(n);
    // Runs after Preencher, which assigns the same fields and would undo the case's changes if the
    // order were swapped.
    c.preparar(n);
    const std::string rps = EscreverPorNome(p, Fam::ABRASFv2, c.classe, n, nullptr, TVersaoNFSe::ve203);
    EXPECT_NE(rps.find(c.presente), std::string::npos) << rps;
    EXPECT_EQ(rps.find(c.ausente), std::string::npos) << rps;
  }
}

// The provider's name is expected for both issuers, while the address group appears only in the
// row where the customer issues the document.
TEST(EscritoresPequenos, ISSDigitalProviderGroupWritesTheNameAlways) {
  const struct {
    TtpEmit emitente;
    bool endereco;
  } casos[] = {{TtpEmit::tePrestador, false}, {TtpEmit::teTomador, true}};
  for (const auto& c : casos) {
    SCOPED_TRACE(static_cast<int>(c.emitente));
    TProvedorPequenos p;
    TNFSe n;
    Preencher(n);
    n.tpEmit = c.emitente;
    const std::string dps =
        EscreverPorNome(p, Fam::Proprio, "TNFSeW_ISSDigitalAPIPropria", n, nullptr, TVersaoNFSe::ve100);
    const auto i = dps.find("<prest>");
    // Must be fatal: with i at npos the substr below would throw instead of reporting the
    // document.
    ASSERT_NE(i, std::string::npos) << dps;
    // Only the provider's group is searched, so a name or an address belonging to another party
    // can't satisfy or spoil the checks.
    const std::string prest = dps.substr(i, dps.find("</prest>") - i);
    EXPECT_NE(prest.find("<IM>77</IM><xNome>Prestadora</xNome>"), std::string::npos) << prest;
    EXPECT_EQ(prest.find("<end>") != std::string::npos, c.endereco) << prest;
  }
}

// Wraps a fragment as the tail of InfNfse, after a fixed Id and number. The text is joined as it
// stands, so callers must pass well-formed, already escaped XML.
std::string Nfse(const std::string& infNfse) {
  return "<CompNfse xmlns=\"" + kNameSpace + "\"><Nfse versao=\"2.00\"><InfNfse Id=\"n1\"><Numero>3</Numero>" +
         infNfse + "</InfNfse></Nfse></CompNfse>";
}

// Builds the declaration level meant to be passed to Nfse(), which places it inside InfNfse.
std::string Declaracao(const std::string& filhos) {
  return "<DeclaracaoPrestacaoServico><InfDeclaracaoPrestacaoServico>" + filhos +
         "</InfDeclaracaoPrestacaoServico></DeclaracaoPrestacaoServico>";
}

// Covers the city lookup in a text file and what the reader takes from each address: the
// provider's Logradouro is not read into Endereco, and the customer's country code stays 0
// although the document has 76.
TEST(LeitoresPequenos, ISSGoianiaCitiesFromItsOwnFile) {
  vero::testsupport::TToolSandbox dir("nfse-goiania");
  // The rows tell two ways of shortening 5208707 apart. Without its first digit it is 208707 and
  // finds Goiania; cut to its first six digits it would be 520870 and find Outra. The CRLF ends
  // also require the state to come back as GO with no stray character.
  dir.Write("CidadesISSGoiania.txt", "520870;Outra;XX\r\n208707;Goiania;GO\r\n");
  TProvedorPequenos p;
  auto r = TNFSeRClass::Criar<TNFSeR_ISSGoiania200>(p);
  r->PastaCidades = dir.DirWithSlash();
  TNFSe n;
  r->NFSe = &n;
  r->SetArquivo(Nfse("<PrestadorServico><RazaoSocial>P</RazaoSocial><Endereco><Logradouro>Rua L</Logradouro>"
                     "<CodigoMunicipio>5208707</CodigoMunicipio><CodigoPais>1058</CodigoPais></Endereco>"
                     "</PrestadorServico>" +
                     Declaracao("<Tomador><RazaoSocial>T</RazaoSocial><Endereco><Endereco>Av. T</Endereco>"
                                "<CodigoMunicipio>5208707</CodigoMunicipio><Uf>MG</Uf><CodigoPais>76</CodigoPais>"
                                "</Endereco></Tomador>")));
  ASSERT_TRUE(r->LerXml());
  EXPECT_EQ(n.Prestador.Endereco.Endereco, "");
  EXPECT_EQ(n.Prestador.Endereco.xMunicipio, "Goiania");
  EXPECT_EQ(n.Prestador.Endereco.UF, "GO");
  EXPECT_EQ(n.Prestador.Endereco.CodigoPais, 1058);
  EXPECT_EQ(n.Tomador.Endereco.Endereco, "Av. T");
  EXPECT_EQ(n.Tomador.Endereco.xMunicipio, "Goiania");
  // The document's own Uf stays, although the file gives GO for the same city; the provider's
  // address had no Uf and took it from the file.
  EXPECT_EQ(n.Tomador.Endereco.UF, "MG");
  EXPECT_EQ(n.Tomador.Endereco.CodigoPais, 0);
  std::string nome, uf;
  // A code with no row leaves both texts empty, as does the missing folder tried next; neither
  // raises an error.
  r->ObterCidadeArquivo("5299999", nome, uf);
  EXPECT_EQ(nome + uf, "");
  r->PastaCidades = dir.DirWithSlash() + "nenhuma/";
  r->ObterCidadeArquivo("5208707", nome, uf);
  EXPECT_EQ(nome + uf, "");
}

// Six-digit codes come back with the seventh digit added: 355030 becomes 3550308 and 330455
// becomes 3304557.
TEST(LeitoresPequenos, SiapNetSixDigitCodesAndItsIssTotal) {
  TProvedorPequenos p;
  TNFSe n;
  ASSERT_TRUE(LerPorNome(p, Fam::ABRASFv2, "TNFSeR_SiapNet200",
                         Nfse(Declaracao("<Servico><Valores><ValorServicos>1000.00</ValorServicos>"
                                         "<ValorIss>50.00</ValorIss><ValorTTS>3.00</ValorTTS></Valores>"
                                         "<IssRetido>1</IssRetido><ItemListaServico>0107</ItemListaServico>"
                                         "<CodigoMunicipio>355030</CodigoMunicipio>"
                                         "<MunicipioIncidencia>355030</MunicipioIncidencia></Servico>"
                                         "<Tomador><Endereco><Endereco>R</Endereco><CodigoMunicipio>330455"
                                         "</CodigoMunicipio><CodigoPais>1058</CodigoPais></Endereco></Tomador>")),
                         n));
  const TValores& v = n.Servico.Valores;
  EXPECT_EQ(n.Servico.CodigoMunicipio, "3550308");
  EXPECT_EQ(n.Servico.MunicipioIncidencia, 3550308);
  EXPECT_EQ(n.Tomador.Endereco.CodigoMunicipio, "3304557");
  EXPECT_EQ(n.Tomador.Endereco.CodigoPais, 0);
  EXPECT_EQ(v.IssRetido, TnfseIssRetido::stRetencao);
  EXPECT_DOUBLE_EQ(v.ValorIss, 50);
  EXPECT_DOUBLE_EQ(v.ValorIssRetido, 50);
  // The withheld ISS is taken off, 1000 - 50 = 950. ValorTTS of 3 enters neither this value nor
  // the total below, which stays 1000.
  EXPECT_DOUBLE_EQ(v.ValorLiquidoNfse, 950);
  EXPECT_DOUBLE_EQ(v.ValorTotalNotaFiscal, 1000);
  // A second note for bad codes: an empty city gives the text "Codigo Invalido", and 35X030, which
  // is no number, gives 0. The city names become a lone slash in both cases.
  TNFSe vazio;
  ASSERT_TRUE(LerPorNome(p, Fam::ABRASFv2, "TNFSeR_SiapNet200",
                         Nfse(Declaracao("<Servico><CodigoMunicipio></CodigoMunicipio><MunicipioIncidencia>"
                                         "35X030</MunicipioIncidencia></Servico>")),
                         vazio));
  EXPECT_EQ(vazio.Servico.MunicipioPrestacaoServico, "/");
  EXPECT_EQ(vazio.Servico.CodigoMunicipio, "Codigo Invalido");
  EXPECT_EQ(vazio.Servico.MunicipioIncidencia, 0);
  EXPECT_EQ(vazio.Servico.xMunicipioIncidencia, "/");
}

TEST(LeitoresPequenos, LibreIdentificationFromPrestadorAlone) {
  TProvedorPequenos p;
  TNFSe n;
  ASSERT_TRUE(LerPorNome(p, Fam::ABRASFv2, "TNFSeR_Libre204",
                         Nfse(Declaracao("<Prestador><CpfCnpj><Cpf>12345678909</Cpf></CpfCnpj>"
                                         "<InscricaoMunicipal>9</InscricaoMunicipal></Prestador>")),
                         n));
  EXPECT_EQ(n.Prestador.IdentificacaoPrestador.CNPJCPF, "12345678909");
  EXPECT_EQ(n.Prestador.IdentificacaoPrestador.InscricaoMunicipal, "9");
  // The group's reader is now called directly on a new note, so the identification read above
  // can't hide what PrestadorServico itself supplies.
  auto r = TNFSeRClass::Criar<TNFSeR_Libre204>(p);
  TNFSe so;
  r->NFSe = &so;
  TVozuXmlDocument d;
  // The name is escaped twice. The XML parser turns it into A &amp; B, and the reader has to
  // decode once more to reach A & B.
  d.LoadFromXml("<InfNfse><PrestadorServico><RazaoSocial>A &amp;amp; B</RazaoSocial><IdentificacaoPrestador>"
                "<CpfCnpj><Cnpj>11222333000181</Cnpj></CpfCnpj></IdentificacaoPrestador></PrestadorServico></InfNfse>");
  r->LerPrestadorServico(d.Root());
  EXPECT_EQ(so.Prestador.RazaoSocial, "A & B");
  // The Cnpj is present in the group yet must not be taken: for this layout the identification
  // comes from Prestador.
  EXPECT_EQ(so.Prestador.IdentificacaoPrestador.CNPJCPF, "");
}

TEST(LeitoresPequenos, HM2AndISSeReadTheirExtraGroups) {
  TProvedorPequenos p;
  TNFSe n;
  // Preset so that the missing element is visible: the reader must reset it to timNenhum, not
  // leave the earlier value.
  n.Servico.Valores.tribMun.tpImunidade = TtpImunidade::timTemplos;
  ASSERT_TRUE(LerPorNome(p, Fam::ABRASFv2, "TNFSeR_HM2203",
                         Nfse(Declaracao("<Servico><ItemListaServico>0107</ItemListaServico><cTribNac>010701"
                                         "</cTribNac><cNBS>101011000</cNBS><tribISSQN>2</tribISSQN></Servico>")),
                         n));
  EXPECT_EQ(n.Servico.CodigoTributacaoNacional, "010701");
  EXPECT_EQ(n.Servico.CodigoNBS, "101011000");
  EXPECT_EQ(n.Servico.Valores.tribMun.tribISSQN, TtribISSQN::tiImunidade);
  EXPECT_EQ(n.Servico.Valores.tribMun.tpImunidade, TtpImunidade::timNenhum);
  TNFSe i;
  ASSERT_TRUE(LerPorNome(p, Fam::ABRASFv2, "TNFSeR_ISSe201",
                         Nfse("<IBSCBS><cLocalidadeIncid>2211001</cLocalidadeIncid><xLocalidadeIncid>Teresina"
                              "</xLocalidadeIncid><pRedutor>7.50</pRedutor></IBSCBS>"),
                         i));
  // The group sits directly in InfNfse, outside any declaration, and lands in the infNFSe part of
  // the note.
  EXPECT_EQ(i.infNFSe.IBSCBS.cLocalidadeIncid, 2211001);
  EXPECT_DOUBLE_EQ(i.infNFSe.IBSCBS.pRedutor, 7.5);
  TProvedorPequenos p2;
  TNFSeR_Sistemas4R200 s4(p2);
  // The entity must survive this step; decoded here, the bare ampersand would make the text
  // ill-formed for the XML parser.
  EXPECT_EQ(s4.NormatizarXml("<a>x &amp; y</a>"), "<a>x &amp; y</a>");
}

}  // namespace
}  // namespace vero::documents::nfse::testes
