// The ISSDSF layout and ISSCampinas, which shares it: the RPS element by
// element, its signature against openssl's SHA-1 of the fixed-width text,
// the RPS inside its batch against the published schema, the writer's
// particulars and the two deduction-kind tables as tables of cases, the
// returned note from a fixture, our RPS read back, bad input; and the
// 2.03 rows on the ABRASF 2.0x writer against their schema.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "documents/nfse/VozuNFSeXIniReader.h"
#include "documents/nfse/providers/ISSDSF/ISSDSFCodigos.h"
#include "documents/tests/nfse/LeiautesPorNome.h"
#include "documents/tests/nfse/ProvedorProprios.h"
#include "documents/tests/nfse/ProvedorTabelas.h"
#include "documents/tests/nfse/ProvedorV2.h"
#include "foundation/runtime/DateTime.h"
#include "foundation/runtime/IniFile.h"
#include "foundation/runtime/SysUtils.h"
#include "testsupport/ToolSandbox.h"

namespace vero::documents::nfse::testes {
namespace {

using Fam = TFamiliaLeiaute;

// These names are handed to the writer factory, which looks the class up by its text, so a
// misspelling shows when the test runs and not when it compiles. Several tests loop over both
// names because the two classes are expected to give the same RPS.
const char* const kDSF = "TNFSeW_ISSDSF";
const char* const kCampinas = "TNFSeW_ISSCampinas";

// The provider behind the ISSDSF and ISSCampinas tests: the code tables of issdsf plus the two
// general settings below. Geral stays open to change, which the test without an Id attribute name
// uses.
class TProvedorDSF : public TProvedorTabelas {
 public:
  TProvedorDSF() : TProvedorTabelas(issdsf::kTabelas) {
    // A line break in a description is written as this text, and since it goes through XML
    // escaping, "um\r\ndois" ends up as "um&lt;br &gt;dois" in the RPS. The round trip test
    // expects the CR and LF back from it.
    Geral.QuebradeLinha = "<br >";
    // With this name the element opens as <RPS Id="Rps_15">; with an empty name the attribute is
    // left out.
    Geral.NomeAtributoId = "Id";
  }
};

// Generates one RPS with a provider built for the call, so no setting carries over from one case
// to the next. The note is not const because generation also stores the identifier it made in
// InfID.ID. Pass alertas to receive the writer's alerts; versao matters for CodigoServico, which
// is written under ve101.
std::string Escrever(const char* classe, TNFSe& n, std::string* alertas = nullptr,
                     TVersaoNFSe versao = TVersaoNFSe::ve100) {
  TProvedorDSF p;
  // The callback gives the writer's own options the same break text the provider holds. If the two
  // are changed apart, the break expected in DescricaoRPS may no longer match.
  return EscreverPorNome(p, Fam::Proprio, classe, n, alertas, versao,
                         [](TNFSeWClass& w) { w.Opcoes().QuebraLinha = "<br >"; });
}

// The municipality table the provider hands its readers.
struct TMunicipios : vero::rtl::TMemIniFile {
  // The section name is the municipality code and its keys give name and state. Just one city is
  // known here, so a test that needs the name of another must add its section.
  TMunicipios() { LoadFromText("[3509502]\nNome=Campinas\nUF=SP\n"); }
};
// The table is a function static: built on the first call and kept until the program ends. Readers
// receive its address, so it has to outlive each of them.
const vero::rtl::TMemIniFile& Municipios() {
  static const TMunicipios m;
  return m;
}

// Reads texto into n and returns what LerXml reports. The note is not cleared first, and some
// tests depend on that: they fill it beforehand and check which fields the reader leaves alone.
bool Ler(const std::string& texto, TNFSe& n, const char* classe = "TNFSeR_ISSDSF") {
  TProvedorDSF p;
  auto r = CriarLeitorProprio(p, classe);
  // EXPECT and not ASSERT, because gtest allows ASSERT only in functions that return void. It
  // records the failure and goes on, so the next line has to leave before the null reader is used.
  EXPECT_NE(r, nullptr) << classe;
  if (r == nullptr) return false;
  r->NFSe = &n;
  r->IniParams = &Municipios();
  r->SetArquivo(texto);
  return r->LerXml();
}

// Fills the base note that most writer tests start from and then change in one point. Call it on a
// new note: it appends a service item, so a second call would leave two. The expected RPS and the
// signature pieces further down are derived from these values, so a change here has to be carried
// over to them.
void Nota(TNFSe& n) {
  n.Prestador.IdentificacaoPrestador.InscricaoMunicipal = "1234567";
  n.Prestador.RazaoSocial = "Prestadora Ltda";
  n.Prestador.Endereco.CodigoMunicipio = "3509502";
  n.Prestador.Endereco.xMunicipio = "Campinas";
  // The punctuation is dropped and the ten digits are split from the right: 32321234 is the number
  // and 19 the area code.
  n.Prestador.Contato.Telefone = "(19) 3232-1234";
  n.IdentificacaoRps.Numero = "15";
  n.IdentificacaoRps.Serie = "NF";
  n.DataEmissaoRps = vero::rtl::EncodeDateTime(2024, 3, 5, 14, 30, 0, 0);
  TDadosTomador& t = n.Tomador;
  // The mask is deliberate input: the element and the signature both hold the bare digits
  // 11222333000181.
  t.IdentificacaoTomador.CNPJCPF = "11.222.333/0001-81";
  t.RazaoSocial = "Cliente SA";
  t.Endereco.TipoLogradouro = "Rua";
  t.Endereco.Endereco = "das Flores";
  t.Endereco.Numero = "100";
  t.Endereco.TipoBairro = "Bairro";
  t.Endereco.Bairro = "Centro";
  t.Endereco.CodigoMunicipio = "3509502";
  t.Endereco.xMunicipio = "Campinas";
  t.Endereco.CEP = "13010-000";
  t.Contato.Email = "c@x.com.br";
  // Eleven digits also keep the last eight as the number, so this one is written as 119 and
  // 87654321. The reader joins the two again, which gives back the same eleven digits.
  t.Contato.Telefone = "11987654321";
  TDadosServico& s = n.Servico;
  // Six digits are filled with zeros on the right to nine for CodigoAtividade, 620150000. The
  // signature then puts one zero in front to reach ten, 0620150000.
  s.CodigoCnae = "620150";
  s.CodigoMunicipio = "3509502";
  s.Tributacao = TTributacao::ttTributavel;
  s.Operacao = TOperacao::toSemDeducao;
  // A percentage and not a fraction: the element reads 5, and 5 percent of 1000 gives an ISS of
  // 50.
  s.Valores.Aliquota = 5;
  s.Valores.IssRetido = TnfseIssRetido::stNormal;
  s.Valores.ValorServicos = 1000;
  // PIS and COFINS cover both ways of writing a number. An amount with cents gets two decimals,
  // 6.5 as 6.50, and a whole one gets none, 30 as 30. The rates do the same with four decimals,
  // 0.65 as 0.6500 and 3 as 3.
  s.Valores.ValorPis = 6.5;
  s.Valores.ValorCofins = 30;
  s.Valores.AliquotaPis = 0.65;
  s.Valores.AliquotaCofins = 3;
  n.OutrasInformacoes = "Nota de teste";
  TItemServicoCollectionItem& it = *s.ItemServico.New();
  it.Descricao = "Consultoria";
  it.Quantidade = 1;
  it.ValorUnitario = 1000;
  it.ValorTotal = 1000;
  it.Tributavel = TnfseSimNao::snSim;
}

// Returns the text between the first opening tag and the first closing tag of that name. It suits
// elements that occur once and have no attributes: <RPS Id="..."> would not be found. A missing
// element gives a text that says so, which then shows up in the failed comparison.
std::string Elemento(const std::string& xml, const std::string& tag) {
  const size_t a = xml.find("<" + tag + ">");
  const size_t b = xml.find("</" + tag + ">");
  if (a == std::string::npos || b == std::string::npos) return "(sem " + tag + ")";
  // The 2 stands for the angle brackets of the opening tag. In <A>xy</A> the closing tag is at 5,
  // the content starts at 3 and its length is 5 - 0 - 1 - 2 = 2.
  return xml.substr(a + tag.size() + 2, b - a - tag.size() - 2);
}

// openssl's SHA-1 of the text, in lowercase hex.
std::string Sha1(const std::string& texto) {
  // The digest comes from an outside tool, so the expected value does not depend on the hash code
  // under test. The openssl command must be available where the tests run.
  vero::testsupport::TToolSandbox sb("nfse-issdsf");
  sb.Write("t.txt", texto);
  const auto r = sb.Run("openssl dgst -sha1 -r t.txt");
  EXPECT_EQ(r.exitCode, 0) << r.output;
  // With -r the line starts with the digest, and SHA-1's 20 bytes make 40 hex digits. If the
  // command failed, substr returns whatever text there is and the comparison in the caller fails
  // as well.
  return r.output.substr(0, 40);
}

// The signature text of Nota(), piece by piece.
const std::string kIM = "00001234567", kSerie = "NF   ", kNumero = "000000000015", kData = "20240305",
                  kTributacao = "T ", kSituacao = "N", kRetido = "N", kValor = "000000000100000",
                  kDeducoes = "000000000000000", kAtividade = "0620150000", kTomador = "11222333000181";

// Root of the published schemas, with its final slash because the callers append a relative path
// such as DSF/ or TIPLAN/. It is built from the source directory macro, so the tests read the
// schemas from the source tree.
const std::string kDir = std::string(VERO_SOURCE_DIR) + "/testdata/xsd-nfse-municipal/akretion+nfselib/schemas/NFSe/";

// xmllint's verdict on the RPS inside a one-RPS batch.
std::string EsquemaLote(const std::string& rps) {
  // The header is constant: one RPS and a total of 1000, whatever the RPS holds. An XML schema
  // does not compare the total with the notes, so an RPS of 1100.00 passes in the same envelope.
  // Only the root carries the ns1 prefix; the RPS goes in as the writer made it.
  const std::string lote =
      "<ns1:ReqEnvioLoteRPS xmlns:ns1=\"http://localhost:8080/WsNFe2/lote\"><Cabecalho><CodCidade>6291</CodCidade>"
      "<CPFCNPJRemetente>11222333000181</CPFCNPJRemetente><RazaoSocialRemetente>Prestadora Ltda</RazaoSocialRemetente>"
      "<transacao>true</transacao><dtInicio>2024-03-05</dtInicio><dtFim>2024-03-05</dtFim><QtdRPS>1</QtdRPS>"
      "<ValorTotalServicos>1000</ValorTotalServicos><ValorTotalDeducoes>0</ValorTotalDeducoes><Versao>1</Versao>"
      "<MetodoEnvio>WS</MetodoEnvio></Cabecalho><Lote Id=\"lote:1\">" +
      rps + "</Lote></ns1:ReqEnvioLoteRPS>";
  // An empty text means the batch is valid. Otherwise it holds the tool's messages, which the test
  // of the differences searches for the element name.
  return Esquema(lote, kDir + "DSF/ReqEnvioLoteRPS.xsd");
}

// Compares the whole RPS as one string, so a change in order, spelling or number format fails
// here. Both classes must give exactly the same text for the base note.
TEST(ISSDSFEscritor, RpsElementoAElemento) {
  for (const char* classe : {kDSF, kCampinas}) {
    SCOPED_TRACE(classe);
    TNFSe n;
    Nota(n);
    std::string alertas;
    const std::string rps = Escrever(classe, n, &alertas);
    // Hashes the text put together from the constants, which were written by hand for the base
    // note and not taken from the writer.
    const std::string assinatura = Sha1(kIM + kSerie + kNumero + kData + kTributacao + kSituacao + kRetido + kValor +
                                        kDeducoes + kAtividade + kTomador);
    // Several values are translated and not copied. Municipality 3509502 goes out as 6291, ISS
    // that is not withheld as TipoRecolhimento A, an operation without deduction as A, and a note
    // without a series of its own for the service gets SeriePrestacao 99. The empty taker
    // registration stays in place as an empty element.
    EXPECT_EQ(rps, "<RPS Id=\"Rps_15\"><Assinatura>" + assinatura +
                       "</Assinatura><InscricaoMunicipalPrestador>1234567</InscricaoMunicipalPrestador>"
                       "<RazaoSocialPrestador>Prestadora Ltda</RazaoSocialPrestador><TipoRPS>RPS</TipoRPS>"
                       "<SerieRPS>NF</SerieRPS><NumeroRPS>15</NumeroRPS><DataEmissaoRPS>2024-03-05T14:30:00</DataEmissaoRPS>"
                       "<SituacaoRPS>N</SituacaoRPS><SeriePrestacao>99</SeriePrestacao><InscricaoMunicipalTomador></InscricaoMunicipalTomador>"
                       "<CPFCNPJTomador>11222333000181</CPFCNPJTomador><RazaoSocialTomador>Cliente SA</RazaoSocialTomador>"
                       "<TipoLogradouroTomador>Rua</TipoLogradouroTomador><LogradouroTomador>das Flores</LogradouroTomador>"
                       "<NumeroEnderecoTomador>100</NumeroEnderecoTomador><TipoBairroTomador>Bairro</TipoBairroTomador>"
                       "<BairroTomador>Centro</BairroTomador><CidadeTomador>6291</CidadeTomador>"
                       "<CidadeTomadorDescricao>Campinas</CidadeTomadorDescricao><CEPTomador>13010000</CEPTomador>"
                       "<EmailTomador>c@x.com.br</EmailTomador><CodigoAtividade>620150000</CodigoAtividade>"
                       "<AliquotaAtividade>5</AliquotaAtividade><TipoRecolhimento>A</TipoRecolhimento>"
                       "<MunicipioPrestacao>6291</MunicipioPrestacao>"
                       "<MunicipioPrestacaoDescricao>Campinas</MunicipioPrestacaoDescricao><Operacao>A</Operacao>"
                       "<Tributacao>T</Tributacao><ValorPIS>6.50</ValorPIS><ValorCOFINS>30</ValorCOFINS>"
                       "<ValorINSS>0</ValorINSS><ValorIR>0</ValorIR><ValorCSLL>0</ValorCSLL>"
                       "<AliquotaPIS>0.6500</AliquotaPIS><AliquotaCOFINS>3</AliquotaCOFINS><AliquotaINSS>0</AliquotaINSS>"
                       "<AliquotaIR>0</AliquotaIR><AliquotaCSLL>0</AliquotaCSLL><DescricaoRPS>Nota de teste</DescricaoRPS>"
                       "<DDDPrestador>19</DDDPrestador><TelefonePrestador>32321234</TelefonePrestador>"
                       "<DDDTomador>119</DDDTomador><TelefoneTomador>87654321</TelefoneTomador>"
                       "<Itens><Item><DiscriminacaoServico>Consultoria</DiscriminacaoServico><Quantidade>1</Quantidade>"
                       "<ValorUnitario>1000</ValorUnitario><ValorTotal>1000</ValorTotal><Tributavel>S</Tributavel></Item>"
                       "</Itens></RPS>\n");
    // Generation writes the identifier back into the note: "Rps_" followed by the RPS number.
    EXPECT_EQ(n.InfID.ID, "Rps_15");
    // The taker without municipal registration: required, so an alert.
    EXPECT_NE(alertas.find("InscricaoMunicipalTomador"), std::string::npos) << alertas;
    // The alert does not stop the generation: the element is still written, empty, as the expected
    // text above shows.
    EXPECT_NE(alertas.find("Nenhum valor informado"), std::string::npos) << alertas;
    // The published schema takes it inside a batch.
    EXPECT_EQ(EsquemaLote(rps), "");
  }
}

// Where the layout and the published schema part: each of these RPS is
// refused at the element named, the rest of the note passing.
TEST(ISSDSFEscritor, DiferencasDoEsquemaPublicado) {
  // The base note passes the schema, as the test above checks, so a refusal here comes from the
  // single change made by ajuste. The adjustments are lambdas without captures, which is why plain
  // function pointers can hold them.
  const struct {
    const char* caso;
    void (*ajuste)(TNFSe&);
    TVersaoNFSe versao;
    const char* elemento;
  } casos[] = {
      // The schema puts the replaced RPS's number before the note's.
      {"substituicao", [](TNFSe& n) { n.RpsSubstituido.Numero = "9"; }, TVersaoNFSe::ve100, "NumeroRPSSubstituido"},
      // The works elements and the 1.01 service code are not in it.
      {"obra", [](TNFSe& n) { n.ConstrucaoCivil.CodigoObra = "12"; }, TVersaoNFSe::ve100, "ServicoObra"},
      {"codigo de servico", [](TNFSe& n) { n.Servico.ItemListaServico = "0107"; }, TVersaoNFSe::ve101,
       "CodigoServico"},
      // It knows the series "NF" alone.
      {"serie", [](TNFSe& n) { n.IdentificacaoRps.Serie = "A"; }, TVersaoNFSe::ve100, "SerieRPS"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    TNFSe n;
    Nota(n);
    c.ajuste(n);
    // The name is searched together with both quotes, so a message about 'NumeroRPS' cannot pass
    // for one about 'NumeroRPSSubstituido'.
    const std::string veredito = EsquemaLote(Escrever(kDSF, n, nullptr, c.versao));
    EXPECT_NE(veredito.find(std::string("Element '") + c.elemento + "'"), std::string::npos) << veredito;
  }
}

// Each change to the note changes its piece of the text; the element is
// openssl's SHA-1 of that text, for both classes.
TEST(ISSDSFEscritor, AssinaturaEhOSha1DoTextoDeLarguraFixa) {
  // texto is the complete signature text expected after ajuste, and not just the part that
  // changed, so a change that moved a neighbouring piece would be caught too.
  struct Caso {
    const char* caso;
    void (*ajuste)(TNFSe&);
    std::string texto;
  };
  // The last two pieces, activity and taker, joined because few cases touch them. Those that do
  // spell them out.
  const std::string resto = kAtividade + kTomador;
  // The value piece is services less deductions: 1000 - 150.50 = 849.50 gives 84950 cents,
  // followed by 15050 for the deductions. Texts that are too long lose their end: the series keeps
  // 5 characters, the registration 11, and activity 1234567890 is cut to 123456789 before the
  // leading zero is added. A CPF is filled with three zeros to 14. An empty series gives five
  // blanks here, although the SerieRPS element says NF.
  const Caso casos[] = {
      {"base", [](TNFSe&) {},
       kIM + kSerie + kNumero + kData + kTributacao + kSituacao + kRetido + kValor + kDeducoes + resto},
      {"serie", [](TNFSe& n) { n.IdentificacaoRps.Serie = "A"; },
       kIM + "A    " + kNumero + kData + kTributacao + kSituacao + kRetido + kValor + kDeducoes + resto},
      {"serie vazia: brancos, sem o NF do elemento", [](TNFSe& n) { n.IdentificacaoRps.Serie = ""; },
       kIM + "     " + kNumero + kData + kTributacao + kSituacao + kRetido + kValor + kDeducoes + resto},
      {"serie longa cortada", [](TNFSe& n) { n.IdentificacaoRps.Serie = "ABCDEFG"; },
       kIM + "ABCDE" + kNumero + kData + kTributacao + kSituacao + kRetido + kValor + kDeducoes + resto},
      {"deducoes em centavos",
       [](TNFSe& n) { n.Servico.Valores.ValorDeducoes = 150.5; },
       kIM + kSerie + kNumero + kData + kTributacao + kSituacao + kRetido + "000000000084950" + "000000000015050" +
           resto},
      {"retido", [](TNFSe& n) { n.Servico.Valores.IssRetido = TnfseIssRetido::stRetencao; },
       kIM + kSerie + kNumero + kData + kTributacao + kSituacao + "S" + kValor + kDeducoes + resto},
      {"sem retencao conhecida: sem letra", [](TNFSe& n) { n.Servico.Valores.IssRetido = TnfseIssRetido::stNenhum; },
       kIM + kSerie + kNumero + kData + kTributacao + kSituacao + kValor + kDeducoes + resto},
      {"cancelado", [](TNFSe& n) { n.StatusRps = TStatusRPS::srCancelado; n.MotivoCancelamento = "erro"; },
       kIM + kSerie + kNumero + kData + kTributacao + "C" + kRetido + kValor + kDeducoes + resto},
      {"isenta", [](TNFSe& n) { n.Servico.Tributacao = TTributacao::ttIsentaISS; },
       kIM + kSerie + kNumero + kData + "C " + kSituacao + kRetido + kValor + kDeducoes + resto},
      {"atividade longa cortada em nove",
       [](TNFSe& n) { n.Servico.CodigoCnae = "1234567890"; },
       kIM + kSerie + kNumero + kData + kTributacao + kSituacao + kRetido + kValor + kDeducoes + "0123456789" +
           kTomador},
      {"inscricao longa cortada em onze",
       [](TNFSe& n) { n.Prestador.IdentificacaoPrestador.InscricaoMunicipal = "123456789012"; },
       "12345678901" + kSerie + kNumero + kData + kTributacao + kSituacao + kRetido + kValor + kDeducoes + resto},
      {"tomador CPF", [](TNFSe& n) { n.Tomador.IdentificacaoTomador.CNPJCPF = "123.456.789-09"; },
       kIM + kSerie + kNumero + kData + kTributacao + kSituacao + kRetido + kValor + kDeducoes + kAtividade +
           "00012345678909"},
  };
  for (const char* classe : {kDSF, kCampinas}) {
    for (const Caso& c : casos) {
      SCOPED_TRACE(std::string(classe) + ": " + c.caso);
      // A new note for each pass: the adjustments are never undone, so sharing one would add them
      // up from case to case.
      TNFSe n;
      Nota(n);
      c.ajuste(n);
      EXPECT_EQ(Elemento(Escrever(classe, n), "Assinatura"), Sha1(c.texto));
    }
  }
  // The text of ordinary data is 94 characters.
  EXPECT_EQ(casos[0].texto.size(), 94u);
}

TEST(ISSDSFEscritor, ParticularidadesDoRps) {
  // presentes and ausentes are fragments that must and must not occur in the RPS. Many fragments
  // run across neighbouring tags, which pins the order of the elements as well. A null alerta
  // means the alerts are not looked at, and not that there are none: the base note already raises
  // one for the taker's registration.
  struct Caso {
    const char* caso;
    void (*ajuste)(TNFSe&);
    TVersaoNFSe versao;
    std::vector<std::string> presentes;
    std::vector<std::string> ausentes;
    const char* alerta;
  };
  // The replaced RPS is written as soon as it has a number; a series alone writes nothing. Its
  // number 9 goes into both NumeroNFSeSubstituida and NumeroRPSSubstituido, and a missing series
  // becomes NF. CodigoServico depends on version 1.01 exactly, since 2.03 leaves it out, and loses
  // its dot, 01.07 as 0107. A telephone with nine digits gives an empty area code and its last
  // eight digits.
  const Caso casos[] = {
      {"PIS inteiro sem decimais", [](TNFSe& n) { n.Servico.Valores.ValorPis = 6; }, TVersaoNFSe::ve100,
       {"<ValorPIS>6</ValorPIS>"}, {}, nullptr},
      {"serie vazia escreve NF", [](TNFSe& n) { n.IdentificacaoRps.Serie = ""; }, TVersaoNFSe::ve100,
       {"<SerieRPS>NF</SerieRPS>"}, {}, nullptr},
      {"serie de prestacao dada", [](TNFSe& n) { n.SeriePrestacao = "5"; }, TVersaoNFSe::ve100,
       {"<SeriePrestacao>5</SeriePrestacao>"}, {}, nullptr},
      {"substituido sem numero: nada", [](TNFSe& n) { n.RpsSubstituido.Serie = "NF"; }, TVersaoNFSe::ve100, {},
       {"Substitu"}, nullptr},
      {"substituido com numero",
       [](TNFSe& n) { n.RpsSubstituido.Numero = "9"; }, TVersaoNFSe::ve100,
       {"<SituacaoRPS>N</SituacaoRPS><SerieRPSSubstituido>NF</SerieRPSSubstituido>"
        "<NumeroNFSeSubstituida>9</NumeroNFSeSubstituida><NumeroRPSSubstituido>9</NumeroRPSSubstituido>"
        "<SeriePrestacao>"},
       {}, nullptr},
      {"telefone de 9 digitos: sem DDD", [](TNFSe& n) { n.Tomador.Contato.Telefone = "987654321"; }, TVersaoNFSe::ve100,
       {"<DDDTomador></DDDTomador><TelefoneTomador>87654321</TelefoneTomador>"}, {}, nullptr},
      {"telefone curto inteiro", [](TNFSe& n) { n.Prestador.Contato.Telefone = "3232-12"; }, TVersaoNFSe::ve100,
       {"<DDDPrestador></DDDPrestador><TelefonePrestador>323212</TelefonePrestador>"}, {}, nullptr},
      {"cancelado sem motivo: vazio e alerta",
       [](TNFSe& n) { n.StatusRps = TStatusRPS::srCancelado; }, TVersaoNFSe::ve100,
       {"<SituacaoRPS>C</SituacaoRPS>", "<TelefoneTomador>87654321</TelefoneTomador><MotCancelamento></MotCancelamento><Itens>"}, {},
       "MotCancelamento"},
      {"normal com motivo", [](TNFSe& n) { n.MotivoCancelamento = "duplicado"; }, TVersaoNFSe::ve100,
       {"<MotCancelamento>duplicado</MotCancelamento><Itens>"}, {}, nullptr},
      {"normal sem motivo", [](TNFSe&) {}, TVersaoNFSe::ve100, {}, {"MotCancelamento", "CodigoServico"}, nullptr},
      {"codigo de servico so na 1.01", [](TNFSe& n) { n.Servico.ItemListaServico = "01.07"; }, TVersaoNFSe::ve101,
       {"</CodigoAtividade><CodigoServico>0107</CodigoServico><AliquotaAtividade>"}, {}, nullptr},
      {"codigo de servico nunca fora da 1.01", [](TNFSe& n) { n.Servico.ItemListaServico = "01.07"; },
       TVersaoNFSe::ve203, {}, {"CodigoServico"}, nullptr},
      {"intermediario e obra",
       [](TNFSe& n) {
         // The intermediary's document comes near the end, right before Itens, while the works
         // elements follow the taker's e-mail. Hence two separate fragments in this case.
         n.Intermediario.IdentificacaoIntermediario.CNPJCPF = "123.456.789-09";
         n.ConstrucaoCivil.CodigoObra = "12";
         // The municipality code of the works address is what the writer puts in
         // InscricaoMunicipalObra, unchanged: 998 is not translated the way CidadeTomador is.
         n.ConstrucaoCivil.Endereco.CodigoMunicipio = "998";
       },
       TVersaoNFSe::ve100,
       {"<EmailTomador>c@x.com.br</EmailTomador><InscricaoMunicipalObra>998</InscricaoMunicipalObra>"
        "<ServicoObra>12</ServicoObra><CodigoAtividade>",
        "<CPFCNPJIntermediario>12345678909</CPFCNPJIntermediario><Itens>"},
       {}, nullptr},
      {"retido", [](TNFSe& n) { n.Servico.Valores.IssRetido = TnfseIssRetido::stRetencao; }, TVersaoNFSe::ve100,
       {"<TipoRecolhimento>R</TipoRecolhimento>"}, {}, nullptr},
      {"sem retencao conhecida: vazio com alerta",
       [](TNFSe& n) { n.Servico.Valores.IssRetido = TnfseIssRetido::stSubstituicao; }, TVersaoNFSe::ve100,
       {"<TipoRecolhimento></TipoRecolhimento>"}, {}, "TipoRecolhimento"},
      {"cidade sem numero: sem codigo",
       [](TNFSe& n) { n.Tomador.Endereco.CodigoMunicipio = "Campinas"; }, TVersaoNFSe::ve100, {}, {"<CidadeTomador>"},
       nullptr},
      {"quebras da descricao", [](TNFSe& n) { n.OutrasInformacoes = "um\r\ndois"; }, TVersaoNFSe::ve100,
       {"<DescricaoRPS>um&lt;br &gt;dois</DescricaoRPS>"}, {}, nullptr},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.caso);
    TNFSe n;
    Nota(n);
    c.ajuste(n);
    std::string alertas;
    const std::string rps = Escrever(kDSF, n, &alertas, c.versao);
    // The fragment and the whole RPS are added to the message, since a failed find alone would not
    // show what was written instead.
    for (const std::string& p : c.presentes) EXPECT_NE(rps.find(p), std::string::npos) << p << "\n" << rps;
    for (const std::string& a : c.ausentes) EXPECT_EQ(rps.find(a), std::string::npos) << a << "\n" << rps;
    if (c.alerta != nullptr) {
      EXPECT_NE(alertas.find(c.alerta), std::string::npos) << alertas;
    }
  }
}

// A provider without an Id attribute name: the element without one, never
// a failed generation.
TEST(ISSDSFEscritor, SemNomeDeAtributoSemId) {
  // Escrever builds its own provider with the Id name set, so this test has to call the writer
  // with one it can change.
  TProvedorDSF p;
  p.Geral.NomeAtributoId.clear();
  TNFSe n;
  Nota(n);
  const std::string rps = EscreverPorNome(p, Fam::Proprio, kDSF, n);
  // Searching backwards from position 0 can match only at the start, so this is a test for the
  // prefix. It shows that the tag closes without an attribute.
  EXPECT_EQ(rps.rfind("<RPS><Assinatura>", 0), 0u) << rps;
  // The identifier is still made and stored in the note; just the attribute is missing.
  EXPECT_EQ(n.InfID.ID, "Rps_15");
}

// Eleven entries: all written, one alert per list.
TEST(ISSDSFEscritor, OnzeItensEDeducoesComUmAlerta) {
  TNFSe n;
  Nota(n);
  // Nota already added one item, so ten copies make eleven, one more than the limit the alert
  // names.
  for (int i = 0; i < 10; ++i) *n.Servico.ItemServico.New() = *n.Servico.ItemServico.Items(0);
  // The base note has no deductions, so this list needs all eleven made here.
  for (int i = 0; i < 11; ++i) n.Servico.Deducao.New()->ValorDeduzir = 1;
  std::string alertas;
  const std::string rps = Escrever(kDSF, n, &alertas);
  size_t itens = 0, deducoes = 0;
  // Counts by searching again from one character past the last match. The closing bracket in
  // "<Item>" and "<Deducao>" keeps <Itens>, <Deducoes> and <DeducaoPor> out of the count.
  for (size_t p = rps.find("<Item>"); p != std::string::npos; p = rps.find("<Item>", p + 1)) ++itens;
  for (size_t p = rps.find("<Deducao>"); p != std::string::npos; p = rps.find("<Deducao>", p + 1)) ++deducoes;
  EXPECT_EQ(itens, 11u);
  EXPECT_EQ(deducoes, 11u);
  size_t maximos = 0;
  for (size_t p = alertas.find("Máximo 10"); p != std::string::npos; p = alertas.find("Máximo 10", p + 1)) ++maximos;
  // One alert for the items and one for the deductions, and not one for each entry above ten.
  EXPECT_EQ(maximos, 2u) << alertas;
  // Ten of each: no alert.
  n.Servico.ItemServico.Delete(0);
  n.Servico.Deducao.Delete(0);
  // The same string, still holding the two alerts, is passed again. The check that follows
  // therefore also relies on the call replacing its content and not appending to it.
  Escrever(kDSF, n, &alertas);
  EXPECT_EQ(alertas.find("Máximo"), std::string::npos) << alertas;
}

// ISSDSF asks the provider for the kind's text, ISSCampinas its own table.
TEST(ISSDSFEscritor, TextoDoTipoDeDeducaoPorClasse) {
  using TD = TTipoDeducao;
  // The classes swap two kinds: "Deducao de Valor" belongs to tdDeducaoValor in ISSDSF and to
  // tdValor in ISSCampinas, and in each class the other kind gives an empty element.
  // Subcontracting has the same text in both.
  const struct {
    const char* classe;
    TD tipo;
    const char* elemento;
  } casos[] = {
      {kDSF, TD::tdValor, "<TipoDeducao></TipoDeducao>"},
      {kDSF, TD::tdDeducaoValor, "<TipoDeducao>Deducao de Valor</TipoDeducao>"},
      {kDSF, TD::tdSubEmpreitada, "<TipoDeducao>Despesas com Subempreitada</TipoDeducao>"},
      {kDSF, TD::tdMercadorias, "<TipoDeducao>Despesas com Mercadorias</TipoDeducao>"},
      {kCampinas, TD::tdValor, "<TipoDeducao>Deducao de Valor</TipoDeducao>"},
      {kCampinas, TD::tdDeducaoValor, "<TipoDeducao></TipoDeducao>"},
      {kCampinas, TD::tdSubEmpreitada, "<TipoDeducao>Despesas com Subempreitada</TipoDeducao>"},
      {kCampinas, TD::tdVeiculacao, "<TipoDeducao>Servicos de Veiculacao e Divulgacao</TipoDeducao>"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(std::string(c.classe) + " " + std::to_string(static_cast<int>(c.tipo)));
    TNFSe n;
    Nota(n);
    TDeducaoCollectionItem& d = *n.Servico.Deducao.New();
    d.DeducaoPor = TDeducaoPor::dpValor;
    d.TipoDeducao = c.tipo;
    d.CpfCnpjReferencia = "11.222.333/0001-81";
    d.ValorDeduzir = 10.5;
    const std::string rps = Escrever(c.classe, n);
    // The expected fragment runs from the opening of Deducoes to <Itens>, so it also fixes that
    // the deductions come directly before the items. An unset percentage is written as 0, and 10.5
    // as 10.50.
    EXPECT_NE(rps.find(std::string("<Deducoes><Deducao><DeducaoPor>Valor</DeducaoPor>") + c.elemento +
                       "<CPFCNPJReferencia>11222333000181</CPFCNPJReferencia><PercentualDeduzir>0</PercentualDeduzir>"
                       "<ValorDeduzir>10.50</ValorDeduzir></Deducao></Deducoes><Itens>"),
              std::string::npos)
        << rps;
  }
}

// The returned note of the fixture, field by field.
TEST(ISSDSFLeitor, NotaDaFixtura) {
  // Starts from an empty note, so the values checked come from the fixture or are worked out by
  // the reader.
  TNFSe n;
  ASSERT_TRUE(Ler(RegistroFixtura("issdsf-nfse.xml"), n));
  EXPECT_EQ(n.tpXML, TtpXML::txmlNFSe);
  EXPECT_EQ(n.Numero, "3021");
  EXPECT_EQ(n.NumeroLote, "77");
  EXPECT_EQ(n.CodigoVerificacao, "AB12CD34");
  EXPECT_EQ(n.DataEmissaoRps, vero::rtl::EncodeDateTime(2024, 3, 5, 14, 30, 0, 0));
  EXPECT_EQ(n.DataEmissao, vero::rtl::EncodeDateTime(2024, 3, 6, 8, 15, 10, 0));
  // The period follows the date of the RPS and not the later issue date checked just above.
  EXPECT_EQ(n.Competencia, n.DataEmissaoRps);
  EXPECT_EQ(n.StatusRps, TStatusRPS::srNormal);
  EXPECT_EQ(n.Prestador.RazaoSocial, "Prestadora Ltda");
  EXPECT_EQ(n.Prestador.IdentificacaoPrestador.InscricaoMunicipal, "1234567");
  EXPECT_EQ(n.Prestador.Contato.Telefone, "1932321234");
  EXPECT_EQ(n.IdentificacaoRps.Numero, "15");
  EXPECT_EQ(n.IdentificacaoRps.Serie, "NF");
  // The reader takes the bare RPS number as identifier, whereas the writer puts "Rps_" before it.
  EXPECT_EQ(n.InfID.ID, "15");
  EXPECT_EQ(n.SeriePrestacao, "99");
  const TDadosTomador& t = n.Tomador;
  EXPECT_EQ(t.RazaoSocial, "Cliente SA");
  EXPECT_EQ(t.IdentificacaoTomador.CNPJCPF, "11222333000181");
  EXPECT_EQ(t.Endereco.TipoLogradouro, "Rua");
  EXPECT_EQ(t.Endereco.Endereco, "das Flores");
  EXPECT_EQ(t.Endereco.Numero, "100");
  EXPECT_EQ(t.Endereco.Bairro, "Centro");
  EXPECT_EQ(t.Endereco.CEP, "13010000");
  EXPECT_EQ(t.Endereco.CodigoMunicipio, "3509502");
  EXPECT_EQ(t.Endereco.xMunicipio, "Campinas");
  EXPECT_EQ(t.Endereco.UF, "SP");
  EXPECT_EQ(t.Contato.Telefone, "11987654321");
  EXPECT_EQ(t.Contato.Email, "c@x.com.br");
  EXPECT_EQ(n.TipoRecolhimento, "R");
  const TDadosServico& s = n.Servico;
  EXPECT_EQ(s.CodigoCnae, "620150000");
  // The one activity code of the reply fills both the CNAE and the municipal taxation code.
  EXPECT_EQ(s.CodigoTributacaoMunicipio, "620150000");
  EXPECT_EQ(s.CodigoMunicipio, "3509502");
  EXPECT_EQ(s.Operacao, TOperacao::toComDeducaoMateriais);
  EXPECT_EQ(n.DeducaoMateriais, TnfseSimNao::snSim);
  EXPECT_EQ(s.Tributacao, TTributacao::ttTributavel);
  EXPECT_EQ(n.OptanteSimplesNacional, TnfseSimNao::snNao);
  const TValores& v = s.Valores;
  EXPECT_DOUBLE_EQ(v.Aliquota, 5);
  EXPECT_EQ(v.IssRetido, TnfseIssRetido::stRetencao);
  EXPECT_DOUBLE_EQ(v.ValorPis, 6.5);
  EXPECT_DOUBLE_EQ(v.ValorCofins, 30);
  EXPECT_DOUBLE_EQ(v.AliquotaPis, 0.65);
  // The sum of the federal amounts: 6.5 of PIS and 30 of COFINS, with nothing added by the others.
  EXPECT_DOUBLE_EQ(v.RetencoesFederais, 36.5);
  EXPECT_EQ(n.OutrasInformacoes, "linha um\r\nlinha dois");
  EXPECT_EQ(n.Link, "https://nfse.exemplo.gov.br/nota?n=3021&cv=AB12CD34&t=1");
  ASSERT_EQ(s.Deducao.Count(), 2);
  EXPECT_EQ(s.Deducao.Items(0)->DeducaoPor, TDeducaoPor::dpValor);
  EXPECT_EQ(s.Deducao.Items(0)->TipoDeducao, TTipoDeducao::tdMateriais);
  EXPECT_EQ(s.Deducao.Items(0)->CpfCnpjReferencia, "11222333000181");
  EXPECT_EQ(s.Deducao.Items(0)->NumeroNFReferencia, "88");
  EXPECT_DOUBLE_EQ(s.Deducao.Items(0)->ValorTotalReferencia, 400);
  EXPECT_DOUBLE_EQ(s.Deducao.Items(1)->PercentualDeduzir, 10);
  EXPECT_DOUBLE_EQ(v.ValorDeducoes, 150);
  ASSERT_EQ(s.ItemServico.Count(), 2);
  EXPECT_EQ(s.ItemServico.Items(0)->Descricao, "Projeto\r\nfase 1");
  EXPECT_DOUBLE_EQ(s.ItemServico.Items(0)->Quantidade, 2);
  EXPECT_DOUBLE_EQ(s.ItemServico.Items(0)->ValorUnitario, 300.5);
  EXPECT_EQ(s.ItemServico.Items(0)->Tributavel, TnfseSimNao::snSim);
  EXPECT_EQ(s.ItemServico.Items(1)->Tributavel, TnfseSimNao::snNao);
  // The derived values: the items' total, the ISS of the rate, both
  // municipalities alike (the issuer's is not in the reply: no1 only if
  // equal, here "" against Campinas).
  EXPECT_DOUBLE_EQ(v.ValorServicos, 1000);
  // 5 percent of the 1000 the items add up to. The 850 left after deductions is not the figure
  // used here; it would give 42.50.
  EXPECT_DOUBLE_EQ(v.ValorIss, 50);
  EXPECT_DOUBLE_EQ(v.ValorIssRetido, 50);
  // Federal amounts, deductions and the withheld ISS all come off: 36.5 + 150 + 50 = 236.50, which
  // leaves 763.50. The ISS counts because the fixture's note is withheld.
  EXPECT_DOUBLE_EQ(v.ValorLiquidoNfse, 1000 - (36.5 + 150 + 50));
  // Services less deductions, 1000 - 150.
  EXPECT_DOUBLE_EQ(v.BaseCalculo, 850);
  EXPECT_DOUBLE_EQ(v.ValorTotalNotaFiscal, 1000);
  EXPECT_EQ(n.NaturezaOperacao, TnfseNaturezaOperacao::no2);
}

// A small reply, one element changed per case; the note may start filled.
TEST(ISSDSFLeitor, CasosDaNota) {
  // corpo is what stands inside <Nfe>, antes prepares the note before the read and confere checks
  // it afterwards. Values set in antes show whether the reader overwrites a field or leaves it
  // alone.
  struct Caso {
    const char* caso;
    std::string corpo;
    void (*antes)(TNFSe&);
    std::function<void(const TNFSe&)> confere;
  };
  // In the link case the reply holds &amp;amp;, which the XML parser turns into &amp;, and a
  // second replacement leaves the single & expected in Link. In the K case, 6291 is translated to
  // 3509502, equal to the issuer's municipality set beforehand, so the nature is no1.
  const Caso casos[] = {
      {"so NumeroNFe", "<NumeroNFe>55</NumeroNFe>", [](TNFSe&) {},
       [](const TNFSe& n) {
         EXPECT_EQ(n.tpXML, TtpXML::txmlNFSe);
         EXPECT_EQ(n.Numero, "55");
       }},
      {"so CodigoVerificao", "<NumeroNota>1</NumeroNota><CodigoVerificao>XY</CodigoVerificao>", [](TNFSe&) {},
       [](const TNFSe& n) { EXPECT_EQ(n.CodigoVerificacao, "XY"); }},
      {"sem data de processamento: a do RPS", "<NumeroNota>1</NumeroNota><DataEmissaoRPS>2024-01-02</DataEmissaoRPS>",
       [](TNFSe&) {}, [](const TNFSe& n) { EXPECT_EQ(n.DataEmissao, vero::rtl::EncodeDate(2024, 1, 2)); }},
      {"sem CodigoAtividade: servico intacto, derivados calculados",
       "<NumeroNota>1</NumeroNota><TipoRecolhimento>R</TipoRecolhimento><Operacao>C</Operacao>",
       [](TNFSe& n) {
         // These differ from what the reply says about operation and collection, so the checks can
         // tell a kept value from a read one.
         n.Servico.Valores.Aliquota = 7;
         n.Servico.Valores.ValorServicos = 100;
         n.Servico.Operacao = TOperacao::toSemDeducao;
         n.Servico.Valores.IssRetido = TnfseIssRetido::stNormal;
       },
       [](const TNFSe& n) {
         // CodigoAtividade is what opens the reading of the service group. Without it Operacao C
         // and the withholding from R do not reach the service, although TipoRecolhimento itself
         // is still stored on the note.
         EXPECT_DOUBLE_EQ(n.Servico.Valores.Aliquota, 7);
         EXPECT_EQ(n.Servico.Operacao, TOperacao::toSemDeducao);
         EXPECT_EQ(n.Servico.Valores.IssRetido, TnfseIssRetido::stNormal);
         // The derived values are computed even so, from what the note already held: 7 percent of
         // 100. With the ISS not withheld, the net amount stays at 100.
         EXPECT_DOUBLE_EQ(n.Servico.Valores.ValorIss, 7);
         EXPECT_DOUBLE_EQ(n.Servico.Valores.ValorLiquidoNfse, 100);
         EXPECT_EQ(n.TipoRecolhimento, "R");
       }},
      {"sem SituacaoRPS: situacao intacta", "<NumeroNota>1</NumeroNota>",
       [](TNFSe& n) { n.StatusRps = TStatusRPS::srCancelado; },
       [](const TNFSe& n) { EXPECT_EQ(n.StatusRps, TStatusRPS::srCancelado); }},
      {"c minusculo cancela", "<NumeroNota>1</NumeroNota><SituacaoRPS>c</SituacaoRPS>", [](TNFSe&) {},
       [](const TNFSe& n) { EXPECT_EQ(n.StatusRps, TStatusRPS::srCancelado); }},
      {"outra situacao: normal", "<NumeroNota>1</NumeroNota><SituacaoRPS>X</SituacaoRPS>",
       [](TNFSe& n) { n.StatusRps = TStatusRPS::srCancelado; },
       [](const TNFSe& n) { EXPECT_EQ(n.StatusRps, TStatusRPS::srNormal); }},
      {"&amp; duas vezes",
       "<NumeroNota>1</NumeroNota><URLNotaFiscal>http://a/?x=1&amp;amp;y=2&amp;amp;z=3</URLNotaFiscal>",
       [](TNFSe&) {}, [](const TNFSe& n) { EXPECT_EQ(n.Link, "http://a/?x=1&y=2&z=3"); }},
      {"ISS retido pela aliquota",
       "<NumeroNota>1</NumeroNota><CodigoAtividade>1</CodigoAtividade><AliquotaAtividade>5</AliquotaAtividade>"
       "<TipoRecolhimento>R</TipoRecolhimento><Itens><Item><ValorTotal>1000</ValorTotal></Item></Itens>",
       [](TNFSe&) {},
       [](const TNFSe& n) {
         // ValorServicos is not in the reply; it comes from the ValorTotal of the item. The 5
         // percent then give 50, and R makes the same 50 the withheld amount.
         EXPECT_DOUBLE_EQ(n.Servico.Valores.ValorServicos, 1000);
         EXPECT_DOUBLE_EQ(n.Servico.Valores.ValorIss, 50);
         EXPECT_DOUBLE_EQ(n.Servico.Valores.ValorIssRetido, 50);
       }},
      {"ISS a recolher pela aliquota",
       "<NumeroNota>1</NumeroNota><CodigoAtividade>1</CodigoAtividade><AliquotaAtividade>5</AliquotaAtividade>"
       "<TipoRecolhimento>A</TipoRecolhimento><Itens><Item><ValorTotal>1000</ValorTotal></Item></Itens>",
       [](TNFSe&) {},
       [](const TNFSe& n) {
         EXPECT_DOUBLE_EQ(n.Servico.Valores.ValorIss, 50);
         // Same figures as the case before with A in place of R: the tax is still 50, but none of
         // it counts as withheld.
         EXPECT_DOUBLE_EQ(n.Servico.Valores.ValorIssRetido, 0);
         EXPECT_EQ(n.Servico.Valores.IssRetido, TnfseIssRetido::stNormal);
       }},
      {"tipos de deducao pela tabela do leitor",
       "<NumeroNota>1</NumeroNota><Deducoes><Deducao><TipoDeducao>Despesas com Subempreitada</TipoDeducao></Deducao>"
       "<Deducao><TipoDeducao>Despesas com Sub-empreitada</TipoDeducao></Deducao>"
       "<Deducao><TipoDeducao>deducao de valor</TipoDeducao></Deducao>"
       "<Deducao><TipoDeducao>Servicos</TipoDeducao><DeducaoPor>Percentual</DeducaoPor></Deducao></Deducoes>",
       [](TNFSe&) {},
       [](const TNFSe& n) {
         ASSERT_EQ(n.Servico.Deducao.Count(), 4);
         // The reader knows subcontracting with a hyphen, so the spelling the writers use comes
         // back as no kind. Letter case does not matter, as "deducao de valor" shows, and a text
         // outside the table such as "Servicos" also gives tdNenhum.
         EXPECT_EQ(n.Servico.Deducao.Items(0)->TipoDeducao, TTipoDeducao::tdNenhum);
         EXPECT_EQ(n.Servico.Deducao.Items(1)->TipoDeducao, TTipoDeducao::tdSubEmpreitada);
         EXPECT_EQ(n.Servico.Deducao.Items(2)->TipoDeducao, TTipoDeducao::tdValor);
         EXPECT_EQ(n.Servico.Deducao.Items(3)->TipoDeducao, TTipoDeducao::tdNenhum);
         EXPECT_EQ(n.Servico.Deducao.Items(3)->DeducaoPor, TDeducaoPor::dpPercentual);
       }},
      {"listas vazias mantem as da nota", "<NumeroNota>1</NumeroNota><Deducoes/><Itens/>",
       [](TNFSe& n) {
         // The note starts with an entry in each list and a total, to show that empty lists in the
         // reply neither clear nor replace them.
         n.Servico.ItemServico.New()->Descricao = "antes";
         n.Servico.Deducao.New()->ValorDeduzir = 3;
         n.Servico.Valores.ValorServicos = 40;
       },
       [](const TNFSe& n) {
         ASSERT_EQ(n.Servico.ItemServico.Count(), 1);
         EXPECT_EQ(n.Servico.ItemServico.Items(0)->Descricao, "antes");
         EXPECT_EQ(n.Servico.Deducao.Count(), 1);
         // Without items in the reply the total is not derived again either; the 40 stays,
         // although the kept item has no value.
         EXPECT_DOUBLE_EQ(n.Servico.Valores.ValorServicos, 40);
       }},
      {"tributacoes que dao natureza, simples e regime",
       "<NumeroNota>1</NumeroNota><CodigoAtividade>1</CodigoAtividade><Operacao>C</Operacao>"
       "<Tributacao>F</Tributacao>",
       [](TNFSe&) {},
       [](const TNFSe& n) {
         // Taxation F sets two fields at once, the immune taxation and nature no4. Operation C
         // yields no deduction of materials.
         EXPECT_EQ(n.Servico.Tributacao, TTributacao::ttImune);
         EXPECT_EQ(n.NaturezaOperacao, TnfseNaturezaOperacao::no4);
         EXPECT_EQ(n.DeducaoMateriais, TnfseSimNao::snNao);
       }},
      {"tributacao K sem deducao: a comparacao de municipios decide",
       "<NumeroNota>1</NumeroNota><CodigoAtividade>1</CodigoAtividade><Operacao>A</Operacao>"
       "<Tributacao>K</Tributacao><MunicipioPrestacao>6291</MunicipioPrestacao>",
       [](TNFSe& n) { n.Prestador.Endereco.CodigoMunicipio = "3509502"; },
       [](const TNFSe& n) { EXPECT_EQ(n.NaturezaOperacao, TnfseNaturezaOperacao::no1); }},
      {"tributacao H e M", "<NumeroNota>1</NumeroNota><CodigoAtividade>1</CodigoAtividade><Tributacao>h</Tributacao>",
       [](TNFSe& n) { n.RegimeEspecialTributacao = TnfseRegimeEspecialTributacao::retCooperativa; },
       [](const TNFSe& n) {
         // The letter was sent in lowercase, so the case is ignored. H marks the Simples option
         // and also resets the special regime, which had been preset to a cooperative.
         EXPECT_EQ(n.OptanteSimplesNacional, TnfseSimNao::snSim);
         EXPECT_EQ(n.RegimeEspecialTributacao, TnfseRegimeEspecialTributacao::retNenhum);
       }},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.caso);
    TNFSe n;
    c.antes(n);
    // ASSERT leaves the test at the first reply that cannot be read, so the cases after it do not
    // run.
    ASSERT_TRUE(Ler("<Nfe>" + c.corpo + "</Nfe>", n));
    c.confere(n);
  }
}

// Our RPS read back and written again: what the RPS form does not read is
// listed.
TEST(ISSDSFLeitor, RpsEscritoLidoEscrito) {
  for (const char* classe : {kDSF, kCampinas}) {
    SCOPED_TRACE(classe);
    TNFSe n;
    Nota(n);
    // Not the usual NF: the writer fills that in for an empty series, which would hide a series
    // lost on the way.
    n.IdentificacaoRps.Serie = "A";
    n.RpsSubstituido.Numero = "9";
    n.RpsSubstituido.Serie = "B";
    n.MotivoCancelamento = "motivo";
    n.OutrasInformacoes = "um\r\ndois";
    n.Intermediario.IdentificacaoIntermediario.CNPJCPF = "12345678909";
    n.ConstrucaoCivil.Endereco.CodigoMunicipio = "998";
    n.ConstrucaoCivil.CodigoObra = "12";
    TDeducaoCollectionItem& d = *n.Servico.Deducao.New();
    d.DeducaoPor = TDeducaoPor::dpValor;
    // A kind whose text the writers and the reader share. Subcontracting would come back as no
    // kind and add a difference.
    d.TipoDeducao = TTipoDeducao::tdMateriais;
    d.ValorDeduzir = 20;
    const std::string primeiro = Escrever(classe, n);
    TNFSe lida;
    // The ISSDSF reader is used for the RPS of both writers, since no class is passed.
    ASSERT_TRUE(Ler(primeiro, lida));
    // The root element decides which form is read: <RPS> here, <Nfe> for a returned note.
    EXPECT_EQ(lida.tpXML, TtpXML::txmlRPS);
    EXPECT_EQ(lida.IdentificacaoRps.Serie, "A");
    EXPECT_EQ(lida.DataEmissaoRps, n.DataEmissaoRps);
    EXPECT_EQ(lida.StatusRps, TStatusRPS::srNormal);
    EXPECT_EQ(lida.Tomador.Endereco.CodigoMunicipio, "3509502");
    EXPECT_EQ(lida.Tomador.Endereco.xMunicipio, "Campinas");
    EXPECT_EQ(lida.Tomador.Contato.Telefone, "11987654321");
    EXPECT_EQ(lida.Prestador.Contato.Telefone, "1932321234");
    EXPECT_EQ(lida.OutrasInformacoes, "um\r\ndois");
    EXPECT_EQ(lida.Servico.Valores.IssRetido, TnfseIssRetido::stNormal);
    EXPECT_DOUBLE_EQ(lida.Servico.Valores.AliquotaPis, 0.65);
    ASSERT_EQ(lida.Servico.Deducao.Count(), 1);
    EXPECT_EQ(lida.Servico.Deducao.Items(0)->TipoDeducao, TTipoDeducao::tdMateriais);
    // The form holds no total: the RPS reader takes none and computes none.
    lida.Servico.Valores.ValorServicos = n.Servico.Valores.ValorServicos;
    // Both amounts are part of the signature text. Left at zero, they would give the second RPS
    // another Assinatura, and the list of differences would contain it.
    lida.Servico.Valores.ValorDeducoes = n.Servico.Valores.ValorDeducoes;
    // The second RPS is written from what was read, so a field the reader misses shows up as a
    // difference even if no check above names it.
    const std::string segundo = Escrever(classe, lida);
    // Lost: the works code and the issuer's city name, which the RPS form
    // does not read.
    EXPECT_EQ(Diferencas(primeiro, segundo),
              (std::vector<std::string>{"-<ServicoObra>12</ServicoObra>",
                                        "-<MunicipioPrestacaoDescricao>Campinas</MunicipioPrestacaoDescricao>",
                                        "+<MunicipioPrestacaoDescricao>", "+</MunicipioPrestacaoDescricao>"}))
        << segundo;
  }
}

// The RPS form is stricter than the returned note: only a capital N means normal, and a lowercase
// n or a missing element means cancelled. In the note it is c or C that cancels, another letter is
// normal, and a missing element leaves the status as it was.
TEST(ISSDSFLeitor, SituacaoDoRpsComparadaExatamente) {
  const struct {
    const char* corpo;
    TStatusRPS status;
  } casos[] = {
      {"<SituacaoRPS>N</SituacaoRPS>", TStatusRPS::srNormal},
      {"<SituacaoRPS>n</SituacaoRPS>", TStatusRPS::srCancelado},
      {"<SituacaoRPS>C</SituacaoRPS>", TStatusRPS::srCancelado},
      {"", TStatusRPS::srCancelado},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.corpo);
    TNFSe n;
    ASSERT_TRUE(Ler(std::string("<RPS><NumeroRPS>3</NumeroRPS>") + c.corpo + "</RPS>", n));
    EXPECT_EQ(n.tpXML, TtpXML::txmlRPS);
    EXPECT_EQ(n.StatusRps, c.status);
  }
  // The collection code: "A" alone is not withheld.
  TNFSe a, r;
  // The code is turned into uppercase before it is stored and compared, so a lowercase a counts as
  // A.
  ASSERT_TRUE(Ler("<RPS><TipoRecolhimento>a</TipoRecolhimento></RPS>", a));
  EXPECT_EQ(a.TipoRecolhimento, "A");
  EXPECT_EQ(a.Servico.Valores.IssRetido, TnfseIssRetido::stNormal);
  // An RPS without the element falls on the other side: whatever is not A is taken as withheld. An
  // empty root is still a readable RPS.
  ASSERT_TRUE(Ler("<RPS/>", r));
  EXPECT_EQ(r.Servico.Valores.IssRetido, TnfseIssRetido::stRetencao);
}

// Written ordinal 2 comes back as no kind, ordinal 3 as itself.
TEST(ISSDSFLeitor, TiposDeDeducaoDoCampinasLidosDeVolta) {
  // tdSubEmpreitada is written without the hyphen that the reader's table expects, so it is lost.
  // tdValor survives because ISSCampinas writes "Deducao de Valor" for it, the text the reader
  // maps to that same kind.
  const struct {
    TTipoDeducao escrito;
    TTipoDeducao lido;
  } casos[] = {
      {TTipoDeducao::tdSubEmpreitada, TTipoDeducao::tdNenhum},
      {TTipoDeducao::tdValor, TTipoDeducao::tdValor},
      {TTipoDeducao::tdMateriais, TTipoDeducao::tdMateriais},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(static_cast<int>(c.escrito));
    TNFSe n;
    Nota(n);
    n.Servico.Deducao.New()->TipoDeducao = c.escrito;
    TNFSe lida;
    // The reader is named here because the default of Ler is the ISSDSF one.
    ASSERT_TRUE(Ler(Escrever(kCampinas, n), lida, "TNFSeR_ISSCampinas"));
    ASSERT_EQ(lida.Servico.Deducao.Count(), 1);
    EXPECT_EQ(lida.Servico.Deducao.Items(0)->TipoDeducao, c.lido);
  }
}

// The INI form (the base reader's) of a note, written and judged by the
// batch schema.
TEST(ISSDSFEscritor, IniParaRpsNoEsquema) {
  // This provider serves the INI reading alone; Escrever makes its own for the writing.
  TProvedorDSF p;
  TNFSe n;
  ASSERT_TRUE(LerIniNFSe(RegistroFixtura("issdsf-rps.ini"), n, p));
  std::string alertas;
  const std::string rps = Escrever(kDSF, n, &alertas);
  EXPECT_EQ(EsquemaLote(rps), "");
  EXPECT_EQ(Elemento(rps, "CidadeTomador"), "6291");
  EXPECT_EQ(Elemento(rps, "TipoRecolhimento"), "A");
  EXPECT_EQ(Elemento(rps, "DescricaoRPS"), "Reforma e pintura");
  // The text follows the usual widths: registration 123456, series NF, number 42, an amount of
  // 1100.00 without deductions, activity 412040000 with its leading zero, and the taker's fourteen
  // digits.
  EXPECT_EQ(Elemento(rps, "Assinatura"),
            Sha1("00000123456NF   00000000004220240304T NN000000000110000000000000000000"
                 "041204000098765432000199"));
}

TEST(ISSDSFLeitor, EntradaRuim) {
  // An empty text and a text that mentions NumeroNota without any element have different messages.
  // Of the entries with nullptr, two are broken XML, a wrong closing tag and a root left open, and
  // two hold text where a number belongs.
  ConfereEntradasRuins("TNFSeR_ISSDSF", {{"", "Arquivo xml não carregado."},
                                         {"NumeroNota sem elemento", "Arquivo xml vazio."},
                                         {"<RPS><NumeroRPS>1</RPS>", nullptr},
                                         {"<Nfe><NumeroNota>1</NumeroNota>", nullptr},
                                         // A number that is none: the conversion's error.
                                         {"<Nfe><NumeroNota>1</NumeroNota><CodigoAtividade>1</CodigoAtividade>"
                                          "<AliquotaAtividade>cinco</AliquotaAtividade></Nfe>",
                                          nullptr},
                                         {"<RPS><Itens><Item><ValorTotal>?</ValorTotal></Item></Itens></RPS>", nullptr}});
  // A taker's city that is no code: no name, no failure.
  TNFSe n;
  // A city that cannot be a code is treated more mildly than an amount that cannot be a number:
  // the read succeeds and just the city's name stays empty.
  ASSERT_TRUE(Ler("<Nfe><NumeroNota>1</NumeroNota><CidadeTomador>x</CidadeTomador>"
                  "<RazaoSocialTomador>T</RazaoSocialTomador></Nfe>",
                  n));
  EXPECT_EQ(n.Tomador.Endereco.xMunicipio, "");
}

// The 2.03 rows on the ABRASF 2.0x writer.
class TProvedor203 : public TProvedorV2 {
 public:
  // The settings arrive as "Name:" text, the form in which the cases below pass them, and are in
  // place before the provider is given to a writer.
  explicit TProvedor203(const std::string& parametros) { Geral.Params.SetParams(parametros); }
};

TEST(ISSDSF203, LinhasDaVersao203) {
  // ISSDSF203 writes the rate with four decimals and drops to two when Aliquota2Casas is given.
  // ISSCampinas203 keeps two, even when Aliquota4Casas asks for four.
  const struct {
    const char* classe;
    const char* parametros;
    const char* aliquota;
  } casos[] = {
      {"TNFSeW_ISSDSF203", "", "<Aliquota>5.0000</Aliquota>"},
      {"TNFSeW_ISSDSF203", "Aliquota2Casas:", "<Aliquota>5.00</Aliquota>"},
      {"TNFSeW_ISSCampinas203", "", "<Aliquota>5.00</Aliquota>"},
      {"TNFSeW_ISSCampinas203", "Aliquota4Casas:", "<Aliquota>5.00</Aliquota>"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(std::string(c.classe) + " " + c.parametros);
    TProvedor203 p(c.parametros);
    TNFSe n;
    Nota(n);
    // The base note was made for the other layout, so the fields this one needs are added here:
    // the issuer's CNPJ, the kind of RPS, the dates, the service code, the description and the
    // taker's state.
    n.Prestador.IdentificacaoPrestador.CNPJCPF = "11222333000181";
    n.IdentificacaoRps.Tipo = TTipoRPS::trRPS;
    n.DataEmissao = n.DataEmissaoRps;
    n.Competencia = vero::rtl::EncodeDate(2024, 3, 5);
    n.Servico.ItemListaServico = "0107";
    n.Servico.Discriminacao = "Consultoria";
    // The PIS and COFINS figures of the base note are cleared, which leaves the rate under test as
    // the tax figure of the RPS.
    n.Servico.Valores.AliquotaPis = 0;
    n.Servico.Valores.ValorPis = 0;
    n.Servico.Valores.ValorCofins = 0;
    n.Servico.Valores.AliquotaCofins = 0;
    n.Tomador.Endereco.UF = "SP";
    // These classes are found under the ABRASFv2 family and not under Proprio, and the version has
    // to be given because the helper above is not used.
    const std::string rps = EscreverPorNome(p, Fam::ABRASFv2, c.classe, n, nullptr, TVersaoNFSe::ve203);
    EXPECT_NE(rps.find(c.aliquota), std::string::npos) << rps;
    // No namespace of its own on "Rps"; the description after the service
    // codes, once.
    EXPECT_EQ(rps.rfind("<Rps>", 0), 0u) << rps;
    const size_t discriminacao = rps.find("<Discriminacao>");
    EXPECT_NE(discriminacao, std::string::npos);
    // Starts one character past the first match, so it finds a second description if there is one.
    EXPECT_EQ(rps.find("<Discriminacao>", discriminacao + 1), std::string::npos);
    // If ItemListaServico were missing, find would return npos, the largest size_t, and this check
    // would fail as it should.
    EXPECT_LT(rps.find("<ItemListaServico>"), discriminacao);
    EXPECT_NE(rps.find("</Discriminacao><CodigoMunicipio>3509502</CodigoMunicipio>"), std::string::npos) << rps;
    // The schema of 2.03 expects the description right after the service
    // codes too, as this layout puts it.
    EXPECT_EQ(Esquema("<GerarNfseEnvio xmlns=\"" + std::string(kNameSpaceV2) + "\">" + rps + "</GerarNfseEnvio>",
                      kDir + "TIPLAN/nfse_v2-03.xsd"),
              "");
    TNFSe lida;
    // Position 5 of the class name is its W, so TNFSeW_ISSDSF203 becomes the matching reader
    // TNFSeR_ISSDSF203. The RPS is read inside the same GerarNfseEnvio envelope that was checked
    // against the schema.
    ASSERT_TRUE(LerPorNome(p, Fam::ABRASFv2, std::string(c.classe).replace(5, 1, "R"),
                           "<GerarNfseEnvio xmlns=\"" + std::string(kNameSpaceV2) + "\">" + rps + "</GerarNfseEnvio>",
                           lida));
    EXPECT_EQ(lida.Servico.Discriminacao, "Consultoria");
    EXPECT_EQ(lida.Servico.CodigoMunicipio, "3509502");
  }
}

}  // namespace
}  // namespace vero::documents::nfse::testes
