// ABRASF 2.0x provider writers with groups of their own: VersaTecnologia
// (ISS value of 2.01, service group and IBS/CBS group of 2.04), Sudoeste
// 3.02's service group, Virtual's fixed Id, DBSeller 2.04 (deductions,
// service, values, intermediary, event, foreign taker) and its national
// variant. The RPS of the rows without groups of their own pass their
// schema; the variants' differences are checked against the tables.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "documents/nfse/layouts/PadraoNacional/PadraoNacionalWriter.h"
#include "documents/tests/nfse/LeiautesNFSe.h"
#include "foundation/runtime/DateTime.h"

namespace vero::documents::nfse::testes {
namespace {

// Sets no NBS code, IBS/CBS data, intermediary, event or deductions, so a test that expects one of
// these must add it through its adjustment.
void Preencher(TNFSe& n) {
  n.IdentificacaoRps.Numero = "17";
  n.IdentificacaoRps.Serie = "A";
  n.DataEmissao = vero::rtl::EncodeDateTime(2024, 5, 6, 10, 20, 30, 0);
  n.Competencia = vero::rtl::EncodeDate(2024, 5, 6);
  n.Prestador.IdentificacaoPrestador.CNPJCPF = "11222333000181";
  n.Prestador.IdentificacaoPrestador.InscricaoMunicipal = "12345";
  TDadosServico& s = n.Servico;
  s.Valores.ValorServicos = 150;
  s.Valores.ValorIss = 7.5;
  s.Valores.Aliquota = 5;
  s.ItemListaServico = "0107";
  s.CodigoCnae = "6201501";
  s.Discriminacao = "Desenvolvimento";
  s.CodigoMunicipio = "3550308";
  TDadosTomador& t = n.Tomador;
  t.IdentificacaoTomador.CNPJCPF = "12345678909";
  t.RazaoSocial = "Cliente de Teste";
  t.Endereco.Endereco = "Rua das Flores";
  t.Endereco.Numero = "100";
  t.Endereco.Bairro = "Centro";
  t.Endereco.CodigoMunicipio = "3550308";
  t.Endereco.UF = "SP";
  t.Endereco.CEP = "01001000";
}

// A caller passes its own provider when it needs parameters set. The note is local, so tests that
// look at what the writer did to the note call Escrever themselves.
TEscrito Gerar(std::string_view classe, TVersaoNFSe versao, void (*ajuste)(TNFSe&) = nullptr,
               TProvedorV2* provedor = nullptr) {
  TProvedorV2 p;
  TNFSe n;
  Preencher(n);
  if (ajuste) ajuste(n);
  return Escrever(2, classe, provedor ? *provedor : p, n, versao);
}

// The version serves twice: it is given to the writer and it picks the schema that judges the
// result.
struct CasoEsquema {
  const char* classe;
  TVersaoNFSe versao;
};

TEST(ABRASF2Variantes, RowsAndPlainVariantsPassTheirSchema) {
  // The 2.00 class of VersaTecnologia is written and judged as 2.02, like its 2.02 sibling.
  for (const CasoEsquema& c :
       {CasoEsquema{"TNFSeW_VersaTecnologia200", TVersaoNFSe::ve202},
        CasoEsquema{"TNFSeW_VersaTecnologia204", TVersaoNFSe::ve204},
        CasoEsquema{"TNFSeW_VersaTecnologia202", TVersaoNFSe::ve202},
        CasoEsquema{"TNFSeW_Sudoeste202", TVersaoNFSe::ve202}, CasoEsquema{"TNFSeW_Virtual202", TVersaoNFSe::ve202}}) {
    SCOPED_TRACE(c.classe);
    const TEscrito e = Gerar(c.classe, c.versao);
    EXPECT_EQ(EsquemaV2(e.Xml, c.versao), "");
  }
}

// The variants against their schema: what they add beyond it.
TEST(ABRASF2Variantes, Variants204DifferFromTheSchemaOnlyInTheirOwnElements) {
  const std::string xsd = EsquemasABRASF() + "nfse_v2_04.xsd";
  // 2.01's taker is named as the provider names it.
  const auto erros201 =
      ErrosEsquema(LoteV2(Gerar("TNFSeW_VersaTecnologia201", TVersaoNFSe::ve201).Xml, TVersaoNFSe::ve201),
                   EsquemasABRASF() + "nfse_v2_01.xsd");
  // ASSERT, because the next line indexes the list. Exactly one error also means that the rest of
  // the document raised none.
  ASSERT_EQ(erros201.size(), 1u);
  EXPECT_TRUE(Tem(erros201[0], "nfse.xsd}TomadorServico': This element is not expected.")) << erros201[0];
  // The fill gives no cIndOp, yet DBSeller writes the element. The message names it without a
  // namespace, unlike the 2.01 error above.
  const auto erros = ErrosEsquema(LoteV2(Gerar("TNFSeW_DBSeller204", TVersaoNFSe::ve204).Xml, TVersaoNFSe::ve204), xsd);
  ASSERT_EQ(erros.size(), 1u);
  EXPECT_TRUE(Tem(erros[0], "Element 'cIndOp': This element is not expected.")) << erros[0];
}

TEST(VersaTecnologia, Version201TakesTheWithheldIssAsTheIssValue) {
  struct Caso {
    double iss, retido, esperado;
  };
  // The withheld amount steps in only when the ISS value is zero: 0 and 12.5 give 12.5, while 3
  // and 12.5 keep 3. With both at zero the value stays zero.
  for (const Caso& c : {Caso{0, 12.5, 12.5}, Caso{3, 12.5, 3}, Caso{0, 0, 0}}) {
    TProvedorV2 p;
    TNFSe n;
    Preencher(n);
    n.Servico.Valores.ValorIss = c.iss;
    n.Servico.Valores.ValorIssRetido = c.retido;
    const TEscrito e = Escrever(2, "TNFSeW_VersaTecnologia201", p, n, TVersaoNFSe::ve201);
    // The writer changes the note itself and not just the XML, so a note written once keeps the
    // replaced value afterwards.
    EXPECT_DOUBLE_EQ(n.Servico.Valores.ValorIss, c.esperado);
    // With zero only the note is checked; nothing is claimed here about the element.
    if (c.esperado > 0) {
      char trecho[64];
      std::snprintf(trecho, sizeof trecho, "<ValorIss>%.2f</ValorIss>", c.esperado);
      EXPECT_TRUE(Tem(e.Xml, trecho)) << e.Xml;
    }
  }
}

TEST(VersaTecnologia, Version202WritesWhat200Writes) {
  // Both are written as version 2.02, so the class is the only thing that differs between the two
  // calls.
  EXPECT_EQ(Gerar("TNFSeW_VersaTecnologia202", TVersaoNFSe::ve202).Xml,
            Gerar("TNFSeW_VersaTecnologia200", TVersaoNFSe::ve202).Xml);
}

// The data half of the condition. For VersaTecnologia 2.04 it is not enough without the provider
// parameter.
void ComIBSCBS(TNFSe& n) {
  n.IBSCBS.dest.RazaoSocial = "Destinatario";
  n.IBSCBS.valores.trib.gIBSCBS.CST = TCSTIBSCBS::cst000;
  n.IBSCBS.valores.trib.gIBSCBS.cClassTrib = "000001";
}

TEST(VersaTecnologia, Version204ServiceGroupAndIbsCbsOnlyWithTheParameterAndData) {
  struct Caso {
    const char* caso;
    bool parametro;
    void (*ajuste)(TNFSe&);
    bool grupo;
  };
  // Data without the parameter and the parameter without data both leave the group out; it takes
  // the two together.
  for (const Caso& c : {Caso{"sem parâmetro", false, &ComIBSCBS, false}, Caso{"sem dados", true, nullptr, false},
                        Caso{"com ambos", true, &ComIBSCBS, true}}) {
    SCOPED_TRACE(c.caso);
    TProvedorV2 p;
    // The parameter is given as a name and a colon with no value; its presence is what counts.
    if (c.parametro) p.Geral.Params.SetParams("GerarGrupoIBSCBS:");
    const TEscrito e = Gerar("TNFSeW_VersaTecnologia204", TVersaoNFSe::ve204, c.ajuste, &p);
    // Comparing the two flags checks presence and absence with one line.
    EXPECT_EQ(Tem(e.Xml, "<IBSCBS>"), c.grupo) << e.Xml;
    if (c.grupo) {
      EXPECT_TRUE(Tem(e.Xml, "</IBSCBS></InfDeclaracaoPrestacaoServico>")) << e.Xml;
    }
    // With the field unset the element is still written, as 0, in all three cases.
    EXPECT_TRUE(
        Tem(e.Xml, "<ExigibilidadeISS>1</ExigibilidadeISS><IdentifNaoExigibilidade>0</IdentifNaoExigibilidade>"))
        << e.Xml;
  }
  // No provider is passed, so the parameter is not set: CodigoNbs belongs to the service group and
  // does not depend on it.
  const TEscrito e = Gerar("TNFSeW_VersaTecnologia204", TVersaoNFSe::ve204, [](TNFSe& n) {
    n.Servico.CodigoNBS = "123456789";
    n.Servico.CodigoTributacaoMunicipio = "0107";
    n.Servico.IdentifNaoExigibilidade = "42";
  });
  EXPECT_TRUE(Tem(e.Xml,
                  "<CodigoTributacaoMunicipio>0107</CodigoTributacaoMunicipio><CodigoNbs>123456789</CodigoNbs>"
                  "<Discriminacao>"))
      << e.Xml;
  EXPECT_TRUE(Tem(e.Xml, "<IdentifNaoExigibilidade>42</IdentifNaoExigibilidade>")) << e.Xml;
  // The note has neither a national service code nor a country, and no empty element may stand in
  // for them.
  EXPECT_FALSE(Tem(e.Xml, "CodigoServicoNacional")) << e.Xml;
  EXPECT_FALSE(Tem(e.Xml, "<CodigoPais>")) << e.Xml;
  // A text that is no number is 0.
  EXPECT_TRUE(Tem(Gerar("TNFSeW_VersaTecnologia204", TVersaoNFSe::ve204,
                        [](TNFSe& n) { n.Servico.IdentifNaoExigibilidade = "abc"; })
                      .Xml,
                  "<IdentifNaoExigibilidade>0</IdentifNaoExigibilidade>"));
}

TEST(Sudoeste, Version302ServiceGroupEndsWithTheReformCodes) {
  // With no process number and no reform codes, the service group must end right after
  // ExigibilidadeISS.
  const TEscrito sem = Gerar("TNFSeW_Sudoeste302", TVersaoNFSe::ve202);
  EXPECT_TRUE(Tem(sem.Xml, "</ExigibilidadeISS></Servico>")) << sem.Xml;
  // The codes come from two places of the note: the national and NBS codes from Servico, the CST,
  // cClassTrib and cIndOp from IBSCBS. The fragments below fix the order in which they are joined.
  const TEscrito e = Gerar("TNFSeW_Sudoeste302", TVersaoNFSe::ve202, [](TNFSe& n) {
    n.Servico.CodigoServicoNacional = "010701";
    n.Servico.CodigoNBS = "115022000";
    n.Servico.NumeroProcesso = "P1";
    n.IBSCBS.cIndOp = "020101";
    n.IBSCBS.valores.trib.gIBSCBS.CST = TCSTIBSCBS::cst000;
    n.IBSCBS.valores.trib.gIBSCBS.cClassTrib = "000001";
  });
  EXPECT_TRUE(Tem(e.Xml,
                  "<CodigoMunicipio>3550308</CodigoMunicipio><CodigoServicoNacional>010701"
                  "</CodigoServicoNacional>"))
      << e.Xml;
  EXPECT_TRUE(Tem(e.Xml,
                  "<NumeroProcesso>P1</NumeroProcesso><cNBS>115022000</cNBS><CST>000</CST>"
                  "<cClassTrib>000001</cClassTrib><cIndOp>020101</cIndOp></Servico>"))
      << e.Xml;
  // A six-character cIndOp is written in full, with a length alert.
  EXPECT_TRUE(Tem(e.Alertas, "cIndOp")) << e.Alertas;
  // Settings of its 2.02 sibling: the Rps carries its own Id.
  EXPECT_TRUE(Tem(e.Xml, "<Rps Id=\"Rps_17A\">")) << e.Xml;
}

TEST(Virtual, EveryRpsGetsTheSameQuotedId) {
  // Two numbers are tried because an Id built from the number would differ between them.
  for (const char* numero : {"1", "999"}) {
    TProvedorV2 p;
    TNFSe n;
    Preencher(n);
    n.IdentificacaoRps.Numero = numero;
    const TEscrito e = Escrever(2, "TNFSeW_Virtual202", p, n, TVersaoNFSe::ve202);
    // The Id value is two quote characters, which inside an attribute must be escaped as &quot;.
    EXPECT_TRUE(Tem(e.Xml, "<InfDeclaracaoPrestacaoServico Id=\"&quot;&quot;\"><Rps><IdentificacaoRps>")) << e.Xml;
    // The note's own Id is overwritten too, which is why the note is kept here instead of going
    // through Gerar.
    EXPECT_EQ(n.InfID.ID, "\"\"");
  }
}

// ---- DBSeller ----

void ComDeducoes(TNFSe& n) {
  // Three documents, one for each way of identifying a deduction: a municipal note, an NF-e, and
  // neither.
  TDocDeducaoCollection& d = n.Servico.Valores.DocDeducao;
  TDocDeducaoCollectionItem& a = *d.New();
  // This item also has an NF-e key, but the expected text identifies it by its municipal note.
  a.NFSeMun.cMunNFSeMun = "3550308";
  // Fifteen digits, more than a 32-bit integer holds; the number must come out whole.
  a.NFSeMun.nNFSeMun = "987654321012345";
  a.chNFe = "35240511222333000181550010000000011000000010";
  a.fornec.Identificacao.CNPJCPF = "11222333000181";
  TDocDeducaoCollectionItem& b = *d.New();
  // The item gives no state, yet UfNfe is expected as SP; the key begins with 35, the IBGE code of
  // that state.
  b.chNFe = "35240511222333000181550010000000011000000010";
  b.nDocFisc = "1";
  // A NIF with a country, in place of a CNPJ or CPF, gives the FornecedorExterior group.
  b.fornec.Identificacao.NIF = "NIF9";
  b.fornec.Endereco.CodigoPais = 1600;
  // Nothing identifies this document, so an empty OutroDocumento is expected. Its supplier has 11
  // digits and is written as Cpf.
  TDocDeducaoCollectionItem& c = *d.New();
  c.fornec.Identificacao.CNPJCPF = "12345678909";
}

struct CasoDB {
  const char* caso;
  void (*ajuste)(TNFSe&);
  std::vector<const char*> presentes;
  std::vector<const char*> ausentes;
};

TEST(DBSeller, EdgeCasesOfTheGroups) {
  // The cases cover what each group does when its data is missing, blank or given twice.
  const CasoDB casos[] = {
      {"sem deduções", nullptr, {"</Servico>"}, {"<Deducao>"}},
      {"deduções",
       &ComDeducoes,
       {"<Deducao><TipoDeducao>1</"
        "TipoDeducao><IdentificacaoDocumentoDeducao><IdentificacaoNfse><CodigoMunicipioGerador>3550308"
        "</CodigoMunicipioGerador><NumeroNfse>987654321012345</NumeroNfse></IdentificacaoNfse>",
        "<IdentificacaoNfe><NumeroNfe>1</NumeroNfe><UfNfe>SP</UfNfe><ChaveAcessoNfe>",
        "<FornecedorExterior><NifFornecedor>NIF9</NifFornecedor><CodigoPais>1600</CodigoPais>",
        "<OutroDocumento><IdentificacaoDocumento></IdentificacaoDocumento></OutroDocumento>"
        "</IdentificacaoDocumentoDeducao><DadosFornecedor><IdentificacaoFornecedor><CpfCnpj><Cpf>12345678909"},
       {}},
      {"CSTPis ganha do federal",
       [](TNFSe& n) {
         // Both sources are filled with different codes, so the 01 in the output shows that CSTPis
         // wins over the federal 06.
         n.Servico.Valores.CSTPis = TCSTPis::cstPis01;
         n.Servico.Valores.tribFed.CST = TCST::cst06;
       },
       {"<ValorCsll>", "<CSTPisCofins>01</CSTPisCofins><TpRetPisCofins>"},
       {"<CSTPisCofins>06"}},
      {"só o federal", [](TNFSe& n) { n.Servico.Valores.tribFed.CST = TCST::cst06; }, {"<CSTPisCofins>06"}, {}},
      {"sem PIS/COFINS", nullptr, {"</Valores>"}, {"CSTPisCofins", "TpRetPisCofins"}},
      {"cIndOp em branco cai no do serviço",
       [](TNFSe& n) {
         // Spaces count as empty, so the code of the service is used. cClassTrib also comes from
         // the service, as the IBSCBS group has none.
         n.IBSCBS.cIndOp = "   ";
         n.Servico.cIndOp = "030101";
         n.Servico.cClassTrib = "000002";
       },
       {"<cIndOp>030101</cIndOp><cClassTrib>000002</cClassTrib><Discriminacao>"},
       {}},
      {"evento de nome em branco",
       [](TNFSe& n) {
         // The finished XML leaves the event out although idAtvEvt is filled. GerarEvento called
         // directly does build a node for the same data, as the next test shows.
         n.Servico.Evento.xNome = "  ";
         n.Servico.Evento.idAtvEvt = "EVT1";
       },
       {},
       {"IdentificacaoEvento"}},
      {"intermediário no exterior",
       [](TNFSe& n) {
         n.Intermediario.RazaoSocial = "Inter";
         n.Intermediario.IdentificacaoIntermediario.CNPJCPF = "99888777000166";
         // The NIF is what is expected in the output although a CNPJ is filled as well.
         n.Intermediario.IdentificacaoIntermediario.NIF = "NIF1";
         n.Intermediario.CodigoMunicipio = "9999999";
         n.Intermediario.Endereco.CEP = "1000-100";
         // The street is filled on purpose: in this foreign address it must not appear as xLgr.
         n.Intermediario.Endereco.Endereco = "Rua Longe";
         n.Intermediario.Endereco.CodigoPais = 1600;
         n.Intermediario.Endereco.xMunicipio = "Lisboa";
       },
       {"<NIF>NIF1</NIF><cPais>1600</cPais><cEndPost>1000-100</cEndPost><xCidade>Lisboa</xCidade>"},
       {"<xLgr>", "<nro>", "<xBairro>"}},
      {"tomador no exterior",
       [](TNFSe& n) {
         // The taker's country is written as the letters CN, while the intermediary and the
         // deduction supplier keep the number 1600. The postal code 01001000 is the CEP of the
         // fill.
         n.Tomador.Endereco.CodigoPais = 1600;
         n.Tomador.Endereco.xMunicipio = "Lisboa";
       },
       {"<EnderecoExterior><CodigoPais>CN</CodigoPais><cEndPost>01001000</cEndPost><xCidade>Lisboa</xCidade>"},
       {"EnderecoCompletoExterior"}},
  };
  for (const CasoDB& c : casos) {
    SCOPED_TRACE(c.caso);
    const TEscrito e = Gerar("TNFSeW_DBSeller204", TVersaoNFSe::ve204, c.ajuste);
    for (const char* t : c.presentes) EXPECT_TRUE(Tem(e.Xml, t)) << t << "\n" << e.Xml;
    for (const char* t : c.ausentes) EXPECT_FALSE(Tem(e.Xml, t)) << t << "\n" << e.Xml;
  }
}

TEST(DBSeller, BlankEventNameWritesAnEmptyDescriptionWithItsAlert) {
  TProvedorV2 p;
  TNFSe n;
  Preencher(n);
  n.Servico.Evento.xNome = "  ";
  n.Servico.Evento.idAtvEvt = "EVT1";
  auto w = Escritor(2, p, "TNFSeW_DBSeller204");
  ASSERT_NE(w, nullptr);
  // The cast is unchecked and holds only for a class derived from TNFSeW_ABRASFv2. It gives access
  // to the group methods, which the test calls without writing a whole document.
  auto* db = static_cast<TNFSeW_ABRASFv2*>(w.get());
  db->NFSe = &n;
  auto ev = db->GerarEvento();
  ASSERT_NE(ev, nullptr);
  // The single child is the empty description; EVT1 gives no element of its own here.
  EXPECT_EQ(ev->ChildNodes().Count(), 1);
  EXPECT_EQ(ev->ChildNodes()[0]->LocalName(), "DescricaoEvento");
  EXPECT_EQ(ev->ChildNodes()[0]->Content(), "");
  EXPECT_TRUE(Tem(Alertas(*w), "DescricaoEvento")) << Alertas(*w);
  // The writer holds a pointer to the note, so it sees this reset at once. An event with no data
  // at all gives no node.
  n.Servico.Evento = TEvento();
  EXPECT_EQ(db->GerarEvento(), nullptr);
}

TEST(DBSeller, ServiceWithoutDetailsHoldsOnlyValues) {
  TProvedorV2 p;
  TNFSe n;
  Preencher(n);
  auto w = Escritor(2, p, "TNFSeW_DBSeller204");
  ASSERT_NE(w, nullptr);
  auto* db = static_cast<TNFSeW_ABRASFv2*>(w.get());
  // With the flag off, the item, description and city of the fill must not be written.
  db->GerarDetalhesServico = false;
  db->NFSe = &n;
  auto s = db->GerarServico();
  ASSERT_EQ(s->ChildNodes().Count(), 1);
  EXPECT_EQ(s->ChildNodes()[0]->LocalName(), "Valores");
}

TEST(DBSeller, NationalVariantWritesTheWholeNfseAndKeepsTheNotesId) {
  TProvedorV2 p;
  p.MsgDados.XmlRps.NameSpace = "http://www.sped.fazenda.gov.br/nfse";
  TNFSe n;
  Preencher(n);
  // Unlike Virtual's writer, this one must leave an Id already in the note as it is.
  n.InfID.ID = "MEU-ID";
  const TEscrito e = Escrever(0, "TNFSeW_DBSellerAPIPropria", p, n, TVersaoNFSe::ve100);
  // Searching backwards from position 0 is a test for the start of the text, so nothing may come
  // before the root element.
  EXPECT_EQ(e.Xml.rfind("<NFSe ", 0), 0u) << e.Xml;
  EXPECT_TRUE(Tem(e.Xml, "<infNFSe")) << e.Xml;
  EXPECT_EQ(n.InfID.ID, "MEU-ID");
}

}  // namespace
}  // namespace vero::documents::nfse::testes

namespace vero::documents::nfse::testes {
namespace {

// A deduction document whose number is no number stops the writing.
TEST(DBSeller, NonNumericDocumentNumberStopsTheWriting) {
  for (const char* caso : {"NFS-e", "NF-e"}) {
    SCOPED_TRACE(caso);
    TProvedorV2 p;
    TNFSe n;
    Preencher(n);
    TDocDeducaoCollectionItem& d = *n.Servico.Valores.DocDeducao.New();
    // Wrapped in std::string so that the text is compared and not the pointers.
    if (std::string(caso) == "NFS-e") {
      d.NFSeMun.cMunNFSeMun = "3550308";
      d.NFSeMun.nNFSeMun = "12A";
    } else {
      // The key makes the item an NF-e, so that its document number N1 is the one converted.
      d.chNFe = "35240511222333000181550010000000011000000010";
      d.nDocFisc = "N1";
    }
    auto w = Escritor(2, p, "TNFSeW_DBSeller204");
    ASSERT_NE(w, nullptr);
    w->NFSe = &n;
    w->VersaoNFSe = TVersaoNFSe::ve204;
    // A non-numeric number raises here, whereas VersaTecnologia 2.04 turns a non-numeric
    // IdentifNaoExigibilidade into 0.
    EXPECT_ANY_THROW(w->GerarXml());
  }
}

}  // namespace
}  // namespace vero::documents::nfse::testes
