// The ISSNet layouts: the 1.00 provider and place-of-service elements, the
// 2.04 switches decided by the note and the city (inside the provider's
// GerarNfseEnvio, judged by xmllint against its schema), the national
// DPS Id and short provider group, and the readers' clean-up of the
// provider's answers.

#include <gtest/gtest.h>

#include <string>

#include "documents/nfse/layouts/ISSNet/ISSNetReader.h"
#include "documents/tests/nfse/LeiautesPorNome.h"
#include "foundation/runtime/DateTime.h"
#include "foundation/runtime/SysUtils.h"

namespace vero::documents::nfse::testes {
namespace {

using Fam = TFamiliaLeiaute;

// The schema that judges the 2.04 notes, read from the test data folder.
const std::string kXsdISSNet =
    std::string(VERO_TESTDATA_DIR) + "/xsd-nfse-municipal/akretion+nfselib/schemas/NFSe/ISSNET/nfse_v2-04.xsd";
const std::string kNameSpace204 = "http://www.abrasf.org.br/nfse.xsd";

// Supplies the configuration the layouts read, without a real provider. The default namespace
// serves the 1.00 tests; those of 2.04 pass their own. The attribute name is a plain setting that
// a test may change after construction.
class TProvedorISSNet : public TProvedorABRASF {
 public:
  explicit TProvedorISSNet(const std::string& NameSpace = kNameSpaceABRASF) : TProvedorABRASF(NameSpace) {
    Geral.NomeAtributoId = "Id";
  }
};

// Fills the ordinary note that each case then changes in one respect: a domestic taker, a provider
// outside Simples Nacional, ISS not withheld. Several expected texts repeat these values, so a
// change here reaches most tests of the file.
void Preencher(TNFSe& n) {
  n.IdentificacaoRps.Numero = "31";
  n.IdentificacaoRps.Serie = "1";
  n.DataEmissao = vero::rtl::EncodeDateTime(2024, 9, 2, 14, 0, 0, 0);
  n.Competencia = vero::rtl::EncodeDate(2024, 9, 2);
  n.OptanteSimplesNacional = TnfseSimNao::snNao;
  n.IncentivadorCultural = TnfseSimNao::snNao;
  n.Prestador.IdentificacaoPrestador.CNPJCPF = "11222333000181";
  n.Prestador.IdentificacaoPrestador.InscricaoMunicipal = "9911";
  n.Prestador.RazaoSocial = "Prestadora ISSNet";
  n.Prestador.Contato.Email = "p@exemplo.com.br";
  TDadosServico& s = n.Servico;
  s.ItemListaServico = "0107";
  s.Discriminacao = "Consultoria";
  s.CodigoMunicipio = "5208707";
  s.Valores.ValorServicos = 200;
  s.Valores.IssRetido = TnfseIssRetido::stNormal;
  // Zero on purpose for the rate cases: an element "0.00" in the output can then come just from a
  // parameter that forces it.
  s.Valores.Aliquota = 0;
  TDadosTomador& t = n.Tomador;
  t.IdentificacaoTomador.CNPJCPF = "12345678909";
  t.RazaoSocial = "Tomador ISSNet";
  t.Endereco.Endereco = "Rua Dez";
  t.Endereco.Numero = "10";
  t.Endereco.Bairro = "Setor Sul";
  t.Endereco.CodigoMunicipio = "5208707";
  t.Endereco.UF = "GO";
  t.Endereco.CEP = "74000000";
  t.Endereco.CodigoPais = 1058;
}

// One change to the note, with a text that must appear and one that must not. A plain function
// pointer is enough because the lambdas capture nothing.
struct Caso {
  const char* caso;
  void (*preparar)(TNFSe&);
  const char* presente;
  const char* ausente;
};

TEST(ISSNet, ProviderDocumentPlaceOfServiceAndTakerCityOfItsOwn) {
  // The fragments include neighbouring tags so that they fix position as well as presence. Without
  // a taker's city, for instance, Estado must follow Bairro directly, with no empty Cidade between
  // them.
  const Caso casos[] = {
      {"prestador com CPF", [](TNFSe& n) { n.Prestador.IdentificacaoPrestador.CNPJCPF = "12345678909"; },
       "<Prestador><CpfCnpj><Cpf>12345678909</Cpf></CpfCnpj><InscricaoMunicipal>9911</InscricaoMunicipal>",
       "<Prestador><Cnpj>"},
      {"prestador com CNPJ", [](TNFSe&) {}, "<Prestador><CpfCnpj><Cnpj>11222333000181</Cnpj></CpfCnpj>",
       "<Prestador><Cnpj>"},
      {"local da prestação", [](TNFSe&) {}, "<MunicipioPrestacaoServico>5208707</MunicipioPrestacaoServico>",
       "</Discriminacao><CodigoMunicipio>"},
      {"tomador no exterior",
       [](TNFSe& n) {
         n.Tomador.Endereco.CodigoMunicipio = "9999999";
         n.Tomador.Endereco.UF = "EX";
         n.Tomador.Endereco.CodigoPais = 1600;
       },
       "<Bairro>Setor Sul</Bairro><Cidade>9999999</Cidade><Estado>EX</Estado><Cep>", "CodigoPais"},
      {"tomador sem cidade", [](TNFSe& n) { n.Tomador.Endereco.CodigoMunicipio.clear(); },
       "<Bairro>Setor Sul</Bairro><Estado>GO</Estado>", "<Cidade>"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.caso);
    // Provider and note are built anew for each case, so no change carries over to the next.
    TProvedorISSNet p;
    TNFSe n;
    Preencher(n);
    c.preparar(n);
    // The elements without the row's prefix "tc:".
    const std::string rps =
        vero::rtl::StringReplace(EscreverPorNome(p, Fam::ABRASFv1, "TNFSeW_ISSNet", n), "tc:", "", vero::rtl::rfReplaceAll);
    EXPECT_NE(rps.find(c.presente), std::string::npos) << rps;
    EXPECT_EQ(rps.find(c.ausente), std::string::npos) << rps;
  }
}

// Its 1.00 schema does not compile (look-ahead patterns): against the
// ABRASF 1.00 schema its own elements are the faults, and only they.
TEST(ISSNet, AgainstTheAbrasfSchemaItsOwnElementsAreTheDifferences) {
  TProvedorISSNet p;
  // The ABRASF schema spells the attribute in lower case. With the class's usual "Id" the
  // attribute would count as one more fault and spoil the total of three.
  p.Geral.NomeAtributoId = "id";
  TNFSe n;
  Preencher(n);
  // ABRASF's natures run from 50.
  n.NaturezaOperacao = TnfseNaturezaOperacao::no50;
  const std::string rps = EscreverPorNome(p, Fam::ABRASFv1, "TNFSeW_ISSNet", n);
  // The envelope is written by hand in pure ABRASF form, with the bare Cnpj, so the CpfCnpj fault
  // can only come from the provider group inside the RPS.
  const std::string lote = "<EnviarLoteRpsEnvio xmlns=\"" + kNameSpaceABRASF +
                           "\"><LoteRps id=\"Lote_1\"><NumeroLote>1</NumeroLote><Cnpj>11222333000181</Cnpj>"
                           "<InscricaoMunicipal>9911</InscricaoMunicipal><QuantidadeRps>1</QuantidadeRps><ListaRps>" +
                           rps + "</ListaRps></LoteRps></EnviarLoteRpsEnvio>";
  const std::string erro = Esquema(
      lote, std::string(VERO_TESTDATA_DIR) + "/xsd-nfse-municipal/akretion+nfselib/schemas/NFSe/ABRASF/nfse.xsd");
  // Counts the validator's messages by moving one character past each match. The loop below asks
  // for the three known elements by name, and the exact total then rules out any fourth
  // difference.
  size_t faltas = 0;
  for (size_t i = erro.find("Schemas validity error"); i != std::string::npos;
       i = erro.find("Schemas validity error", i + 1))
    ++faltas;
  for (const char* proprio : {"MunicipioPrestacaoServico", "CpfCnpj", "Cidade"})
    EXPECT_NE(erro.find("}" + std::string(proprio) + "': This element is not expected."), std::string::npos)
        << proprio << "\n" << erro;
  EXPECT_EQ(faltas, 3u) << erro;
}

// As the struct for 1.00, plus the city's parameters in the form "Name=S", joined by a vertical
// bar. An empty text means none.
struct Caso204 {
  const char* caso;
  void (*preparar)(TNFSe&);
  const char* parametros;
  const char* presente;
  const char* ausente;
};

// Wraps the bare RPS in a message root, so that it can be validated as a whole document.
std::string GerarNfse(const std::string& rps) {
  return "<GerarNfseEnvio xmlns=\"" + kNameSpace204 + "\">" + rps + "</GerarNfseEnvio>";
}

TEST(ISSNet204, CountryRateAndIssDecidedByTheNoteAndTheCity) {
  // Country: with an immune service none is written although 1600 was given; an export without a
  // country gives 0000; city 9999999 counts as abroad even with the State still GO. Rate: a
  // provider in Simples gets a zero rate just when the city's parameter asks for it, the
  // individual microentrepreneur regime is enough by itself, and a provider in neither gets none
  // even with both parameters on.
  const Caso204 casos[] = {
      {"exterior, imune",
       [](TNFSe& n) {
         n.Tomador.Endereco.UF = "EX";
         n.Servico.CodigoPais = 1600;
         n.Servico.ExigibilidadeISS = TnfseExigibilidadeISS::exiImunidade;
       },
       "", "<ExigibilidadeISS>5</ExigibilidadeISS>", "<CodigoPais>"},
      {"exterior, exportação",
       [](TNFSe& n) {
         n.Tomador.Endereco.UF = "EX";
         n.Servico.ExigibilidadeISS = TnfseExigibilidadeISS::exiExportacao;
       },
       "", "</CodigoMunicipio><CodigoPais>0000</CodigoPais><ExigibilidadeISS>4", "<Aliquota>"},
      {"exterior pela cidade, exigível",
       [](TNFSe& n) {
         n.Tomador.Endereco.CodigoMunicipio = "9999999";
         n.Servico.CodigoPais = 1600;
       },
       "", "<CodigoPais>1600</CodigoPais><ExigibilidadeISS>1", "<Aliquota>"},
      {"Simples sem o parâmetro", [](TNFSe& n) { n.OptanteSimplesNacional = TnfseSimNao::snSim; }, "",
       "<OptanteSimplesNacional>1</OptanteSimplesNacional>", "<Aliquota>"},
      {"Simples com os parâmetros", [](TNFSe& n) { n.OptanteSimplesNacional = TnfseSimNao::snSim; },
       "TagAliquotaObrigSN=S|TagValorISSObrigSN=S", "<ValorIss>0.00</ValorIss><Aliquota>0.00</Aliquota>", "CodigoPais"},
      {"MEI com o parâmetro da alíquota",
       [](TNFSe& n) {
         n.RegimeEspecialTributacao = TnfseRegimeEspecialTributacao::retMicroempresarioIndividual;
       },
       "TagAliquotaObrigSN=S", "<Aliquota>0.00</Aliquota>", "<ValorIss>"},
      {"não optante com os parâmetros", [](TNFSe&) {}, "TagAliquotaObrigSN=S|TagValorISSObrigSN=S", "<Valores>",
       "<Aliquota>"},
  };
  for (const Caso204& c : casos) {
    SCOPED_TRACE(c.caso);
    TProvedorISSNet p(kNameSpace204);
    // Set before the writer runs, since the parameters decide which elements it writes.
    p.Geral.Params.SetParams(c.parametros);
    TNFSe n;
    Preencher(n);
    c.preparar(n);
    const std::string rps = EscreverPorNome(p, Fam::ABRASFv2, "TNFSeW_ISSNet204", n, nullptr, TVersaoNFSe::ve204);
    EXPECT_NE(rps.find(c.presente), std::string::npos) << rps;
    EXPECT_EQ(rps.find(c.ausente), std::string::npos) << rps;
    // The schema knows no "EX" among the States: the layout's own mark of
    // a taker abroad.
    if (n.Tomador.Endereco.UF != "EX") {
      // An empty text means valid. The two cases with State "EX" skip this, but the taker abroad
      // by city code alone keeps GO and is judged.
      EXPECT_EQ(Esquema(GerarNfse(rps), kXsdISSNet), "");
    }
  }
}

// Write, read into an empty note, write again and compare. An element the reader misses or changes
// shows up as a difference; one the writer never writes does not, so the other tests cover that.
TEST(ISSNet204, ReadBackAndWrittenAgainUnchanged) {
  TProvedorISSNet p(kNameSpace204);
  TNFSe n;
  Preencher(n);
  const std::string rps = EscreverPorNome(p, Fam::ABRASFv2, "TNFSeW_ISSNet204", n, nullptr, TVersaoNFSe::ve204);
  TNFSe lida;
  ASSERT_TRUE(LerPorNome(p, Fam::ABRASFv2, "TNFSeR_ISSNet204", rps, lida));
  EXPECT_EQ(Diferencas(rps, EscreverPorNome(p, Fam::ABRASFv2, "TNFSeW_ISSNet204", lida, nullptr, TVersaoNFSe::ve204)),
            std::vector<std::string>{});
}

// Returns the value of the first Id attribute, or an empty text if there is none. The 4 is the
// length of the opening text, name, equals sign and quote, so the cut starts at the value and ends
// before the next quote.
std::string IdDaDps(const std::string& dps) {
  const auto i = dps.find("Id=\"");
  return i == std::string::npos ? std::string() : dps.substr(i + 4, dps.find('"', i + 4) - i - 4);
}

TEST(ISSNetAPIPropria, DpsIdMunicipalityByEnvironmentAndShortProviderGroup) {
  // Both rows use a writer set to city 5208707. Homologation must still put 5002704 in the Id, so
  // the environment overrides the configured city.
  const struct {
    VozuDFeConversao::TVozuTipoAmbiente ambiente;
    const char* municipio;
  } casos[] = {{VozuDFeConversao::TVozuTipoAmbiente::taProducao, "5208707"},
               {VozuDFeConversao::TVozuTipoAmbiente::taHomologacao, "5002704"}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.municipio);
    TProvedorISSNet p;
    p.Geral.Ambiente = c.ambiente;
    TNFSe n;
    Preencher(n);
    // The last argument adjusts the writer before it generates, which is how the city code reaches
    // it.
    const std::string dps = EscreverPorNome(p, Fam::Proprio, "TNFSeW_ISSNetAPIPropria", n, nullptr, TVersaoNFSe::ve100,
                                            [](TNFSeWClass& w) { w.CodigoMunicipio = 5208707; });
    const std::string id = IdDaDps(dps);
    // Series "1" is padded to five digits and number "31" to fifteen. With the prefix, the
    // seven-digit city, the single digit and the fourteen-digit CNPJ this makes 3 + 7 + 1 + 14 + 5
    // + 15 = 45 characters.
    EXPECT_EQ(id, std::string("DPS") + c.municipio + "2" + "11222333000181" + "00001" + "000000000000031") << dps;
    // Writing also changes the note passed in: the Id is stored in it, the same as in the XML.
    EXPECT_EQ(n.InfID.ID, id);
    const auto prest = dps.find("<prest>");
    ASSERT_NE(prest, std::string::npos) << dps;
    const std::string grupo = dps.substr(prest, dps.find("</prest>") - prest);
    // The group was cut from its opening tag, which is 7 characters long, so position 7 means the
    // CNPJ follows the tag directly, and then registration and regime with nothing between.
    EXPECT_EQ(grupo.find("<CNPJ>11222333000181</CNPJ><IM>9911</IM><regTrib>"), 7u) << grupo;
    // The base note does fill the provider's name and e-mail, so their absence shows that the
    // layout leaves them out and not that there was nothing to write.
    for (const char* fora : {"xNome", "email", "<end>", "fone"}) EXPECT_EQ(grupo.find(fora), std::string::npos) << fora;
  }
}

// Compares three readers that clean differently. The national one drops the declaration, turns
// both spellings of the line break tag into a space and escapes a loose ampersand.
TEST(ISSNetReaders, AnswersCleanedBeforeReading) {
  TProvedorISSNet p;
  TNFSeR_ISSNetAPIPropria nacional(p);
  EXPECT_EQ(nacional.NormatizarXml("<?xml version=\"1.0\"?><x>Rua<BR>Dez<br/>fundos & casa</x>"),
            "<x>Rua Dez fundos &amp; casa</x>");
  TNFSeR_ISSNet v1(p);
  // Here the prefix goes, the carriage return and line feed vanish without leaving a space, and
  // the break tag becomes a semicolon: "a", "b", "c" end as "ab;c".
  EXPECT_EQ(v1.NormatizarXml("<ns2:x>a\r\nb<br>c</ns2:x>"), "<x>ab;c</x>");
  TNFSeR_ISSNet204 v204(p);
  // A tab is removed, not replaced by a space, so the two letters join.
  EXPECT_EQ(v204.NormatizarXml("<tc:x>a\tb</tc:x>"), "<x>ab</x>");
}

}  // namespace
}  // namespace vero::documents::nfse::testes
