// The Tecnos 2.01 layout: its wrapped declaration and service data, the
// building site's address, the IBS/CBS amounts, its Id, the inverted
// Simples flag on reading, its INI keys, and bad input.

#include <gtest/gtest.h>

#include <string>

#include "documents/tests/nfse/LeiautesNFSe.h"
#include "foundation/runtime/DateTime.h"

namespace vero::documents::nfse::testes {
namespace {

// The writer's registered name goes to the helpers that produce XML or INI text, the reader's name
// to those that take text back. Each test therefore picks the direction by the name it passes.
constexpr std::string_view kW = "TNFSeW_Tecnos201";
constexpr std::string_view kR = "TNFSeR_Tecnos201";

// The baseline note that the tests start from and then change. It leaves InfID.ID unset, since
// writing derives that from the CNPJ and the RPS number. The expected strings below depend on
// these values, so a change here must be followed through them.
void Preencher(TNFSe& n) {
  n.IdentificacaoRps.Numero = "123";
  n.IdentificacaoRps.Serie = "1";
  n.DataEmissao = vero::rtl::EncodeDateTime(2025, 3, 4, 10, 0, 0, 0);
  n.Competencia = vero::rtl::EncodeDateTime(2025, 3, 4, 0, 0, 0, 0);
  n.Prestador.IdentificacaoPrestador.CNPJCPF = "11.222.333/0001-81";
  n.Prestador.IdentificacaoPrestador.InscricaoMunicipal = "4455";
  n.Prestador.RazaoSocial = "Prestador Ltda";
  // The provider's city differs on purpose from the service's city, 3509502 below. That difference
  // lets a test tell which of the two filled IdCidade.
  n.Prestador.Endereco.CodigoMunicipio = "3550308";
  n.SiglaUF = "SP";
  n.TipoNota = 1;
  TDadosServico& s = n.Servico;
  // Given unformatted so that writing has work to do: "0107" must come out as 1.07, and the
  // punctuated CNAE below as 6201501.
  s.ItemListaServico = "0107";
  s.CodigoCnae = "6201-5/01";
  s.Discriminacao = "Consultoria";
  s.CodigoMunicipio = "3509502";
  s.CodigoPais = 1058;
  s.Valores.ValorServicos = 1000;
  s.Valores.Aliquota = 2;
  s.Valores.ValorIss = 20;
}

// Takes the note by non-const reference because writing stores the derived Id in it, which the
// first test reads back from n. The qualified call reaches the shared helper of the same name,
// which this function would otherwise hide.
TEscrito Escrever(TNFSe& n) {
  TProvedorABRASF p;
  return testes::Escrever(2, kW, p, n, TVersaoNFSe::ve201);
}

TEST(Tecnos, DeclarationAndServiceDataAreWrapped) {
  TNFSe n;
  Preencher(n);
  const TEscrito e = Escrever(n);
  const std::string& x = e.Xml;
  // The Id joins "1", the CNPJ without punctuation, 11222333000181, and the RPS number 123 padded
  // with zeros to sixteen digits.
  EXPECT_TRUE(Tem(x,
                  "<tcDeclaracaoPrestacaoServico><InfDeclaracaoPrestacaoServico "
                  "xmlns=\"http://www.abrasf.org.br/nfse.xsd\" id=\"1112223330001810000000000000123\">"))
      << x;
  EXPECT_TRUE(Tem(x, "<Servico><tcDadosServico><Valores>")) << x;
  // The competence is written as date and time, so a plain date still carries its midnight part.
  EXPECT_TRUE(Tem(x, "<Competencia>2025-03-04T00:00:00</Competencia>")) << x;
  EXPECT_TRUE(Tem(x, "<ItemListaServico>1.07</ItemListaServico><CodigoCnae>6201501</CodigoCnae>")) << x;
  // With both cities filled the provider's wins; the case "prestador sem município" below covers
  // the fallback to the service's.
  EXPECT_TRUE(Tem(x, "<IdCidade>3550308</IdCidade>")) << x;
  // The retention type is written even without a PIS/COFINS CST, while the situation code appears
  // only once a CST is set, as a case below shows.
  EXPECT_TRUE(Tem(x, "<TipoRetencaoPisCofins>")) << x;
  EXPECT_FALSE(Tem(x, "CodigoSituacaoTributariaPisCofins")) << x;
  EXPECT_FALSE(Tem(x, "<Producao>")) << x;
  // The declaration Id is 31 characters: "1", 14 digits, 16 digits.
  EXPECT_EQ(n.InfID.ID, "1112223330001810000000000000123");
  EXPECT_EQ(n.InfID.ID.size(), 31u);
}

// One row of the table: a change to the baseline note, a fragment the XML must hold and one it
// must not. The change is a plain function pointer, so the lambdas cannot capture anything.
struct CasoTecnos {
  const char* caso;
  void (*preparar)(TNFSe&);
  const char* presente;
  const char* ausente;
};

TEST(Tecnos, EdgeCasesOfTheGroups) {
  const CasoTecnos casos[] = {
      {"sem obra", [](TNFSe&) {}, "</Prestador>", "ConstrucaoCivil"},
      {"só ART", [](TNFSe& n) { n.ConstrucaoCivil.Art = "ART9"; },
       "<ConstrucaoCivil><LocalConstrucao></LocalConstrucao><CodigoObra></CodigoObra><Art>ART9</Art>"
       "<ReformaCivil>2</ReformaCivil><EstadoObra></EstadoObra><CidadeObra></CidadeObra><NumeroObra></NumeroObra>"
       "<BairroObra></BairroObra><CepObra></CepObra><ComplementoObra></ComplementoObra></ConstrucaoCivil>",
       "<Cib>"},
      {"CEP da obra com zero à esquerda",
       [](TNFSe& n) {
         // With a site code set the group is written without an Art element. The address parts
         // stand directly in the group, and empty ones still get their tags.
         n.ConstrucaoCivil.CodigoObra = "OB1";
         // The site's CEP goes out as a number, so "01310100" is written as 1310100. The
         // customer's CEP further down is treated as text and keeps its zero: "01001-000" becomes
         // 01001000.
         n.ConstrucaoCivil.Endereco.CEP = "01310100";
         n.ConstrucaoCivil.Endereco.Numero = "45";
         n.ConstrucaoCivil.Cib = 77;
       },
       "<Cib>77</Cib><EstadoObra></EstadoObra><CidadeObra></CidadeObra><NumeroObra>45</NumeroObra>"
       "<BairroObra></BairroObra><CepObra>1310100</CepObra>",
       "<EnderecoObra>"},
      {"país do serviço Brasil", [](TNFSe&) {}, "<CodigoPais>1058</CodigoPais>", "CodigoPaisPrestacao"},
      {"país do serviço outro", [](TNFSe& n) { n.Servico.CodigoPais = 1600; },
       "<CodigoPais>1600</CodigoPais><CodigoPaisPrestacao>1600</CodigoPaisPrestacao>", "<CodigoPais>1058"},
      {"prestador sem município", [](TNFSe& n) { n.Prestador.Endereco.CodigoMunicipio.clear(); },
       "<IdCidade>3509502</IdCidade>", "<IdCidade>3550308"},
      {"valores IBS/CBS",
       [](TNFSe& n) {
         // Only two of the amounts are set. They follow DescontoCondicionado inside Valores with
         // two decimals, 0.5 as 0.50, and an amount left at zero, such as IbsEstadual, gets no tag
         // at all.
         n.IBSCBS.valores.IbsMunicipal = 0.5;
         n.IBSCBS.valores.ValorCbs = 9;
       },
       "<DescontoCondicionado>0.00</DescontoCondicionado><IbsMunicipal>0.50</IbsMunicipal><ValorCbs>9.00</ValorCbs>"
       "</Valores><IssRetido>",
       "<IbsEstadual>"},
      {"comércio exterior", [](TNFSe& n) { n.Servico.ComExterior.tpMoeda = 220; }, "<ComercioExterior><ModoPrestacao>",
       "nDI"},
      {"CST do PIS/COFINS", [](TNFSe& n) { n.Servico.Valores.tribFed.CST = TCST::cst01; },
       "<CodigoSituacaoTributariaPisCofins>01</CodigoSituacaoTributariaPisCofins><TipoRetencaoPisCofins>", "<Id>"},
      {"tomador com endereço",
       [](TNFSe& n) {
         // The empty Complemento is still written, while the address has no Numero or Bairro tag
         // between street and city when those are empty.
         n.Tomador.RazaoSocial = "Fulano";
         n.Tomador.Endereco.Endereco = "Rua A";
         n.Tomador.Endereco.CodigoMunicipio = "3550308";
         n.Tomador.Endereco.CEP = "01001-000";
         n.Tomador.Endereco.CodigoPais = 1058;
       },
       "<Endereco><Endereco>Rua A</Endereco><Complemento></Complemento><CodigoMunicipio>3550308</CodigoMunicipio>"
       "<CodigoPais>1058</CodigoPais><Cep>01001000</Cep></Endereco>",
       "CidadeNome"},
  };
  for (const CasoTecnos& c : casos) {
    SCOPED_TRACE(c.caso);
    // A fresh note for each row keeps one case's changes out of the next. The baseline must be
    // filled first, because a case may clear or replace what it set.
    TNFSe n;
    Preencher(n);
    c.preparar(n);
    const std::string x = Escrever(n).Xml;
    EXPECT_TRUE(Tem(x, c.presente)) << x;
    EXPECT_FALSE(Tem(x, c.ausente)) << x;
  }
}

// The site's number is written as an integer, so a text such as "S/N" raises an exception instead
// of producing a document. The valid counterpart is the "45" in the table above.
TEST(Tecnos, SiteNumberThatIsNoIntegerStopsTheWriting) {
  TNFSe n;
  Preencher(n);
  n.ConstrucaoCivil.CodigoObra = "OB1";
  n.ConstrucaoCivil.Endereco.Numero = "S/N";
  TProvedorABRASF p;
  auto w = Escritor(2, p, kW);
  ASSERT_NE(w, nullptr);
  // The writer only gets a pointer to the note, so n has to stay alive until GerarXml has
  // finished.
  w->NFSe = &n;
  EXPECT_ANY_THROW(w->GerarXml());
}

// In a returned note 1 means not in the Simples regime and 2 means in it, the reverse of the usual
// flag. The note number is checked too, which proves that the reader got through the extra
// tcCompNfse level.
TEST(Tecnos, ReadingAnNfseInvertsTheSimplesFlag) {
  const std::string nfse =
      "<ConsultarNfseResposta><ListaNfse><CompNfse><tcCompNfse><Nfse><InfNfse><Numero>77</Numero>"
      "<DeclaracaoPrestacaoServico><InfDeclaracaoPrestacaoServico><OptanteSimplesNacional>1"
      "</OptanteSimplesNacional></InfDeclaracaoPrestacaoServico></DeclaracaoPrestacaoServico></InfNfse></Nfse>"
      "</tcCompNfse></CompNfse></ListaNfse></ConsultarNfseResposta>";
  for (const auto& [codigo, esperado] : {std::pair{"1", TnfseSimNao::snNao}, std::pair{"2", TnfseSimNao::snSim}}) {
    SCOPED_TRACE(codigo);
    std::string texto = nfse;
    // The flag is the only place where ">1<" occurs in the text, as the note number is 77. Another
    // element with the value 1 placed before it would be replaced instead.
    texto.replace(texto.find(">1<"), 3, std::string(">") + codigo + "<");
    TProvedorABRASF p;
    TNFSe n;
    Ler(2, kR, p, texto, n);
    EXPECT_EQ(n.Numero, "77");
    EXPECT_EQ(n.OptanteSimplesNacional, esperado);
  }
}

// Writes an RPS, reads it into an empty note and writes that note again. Comparing the two
// documents catches a field that one direction handles and the other drops, beyond the few fields
// checked one by one.
TEST(Tecnos, RpsWrittenReadAndWrittenAgainTheSame) {
  TNFSe n;
  Preencher(n);
  n.ConstrucaoCivil.CodigoObra = "OB1";
  n.ConstrucaoCivil.Art = "ART1";
  n.ConstrucaoCivil.LocalConstrucao = "Lote 4";
  n.ConstrucaoCivil.ReformaCivil = TnfseSimNao::snSim;
  n.ConstrucaoCivil.Cib = 55;
  n.ConstrucaoCivil.Endereco.UF = "SP";
  n.ConstrucaoCivil.Endereco.CodigoMunicipio = "3550308";
  n.ConstrucaoCivil.Endereco.Numero = "10";
  // This CEP starts with a digit other than zero, so writing it as a number loses nothing and the
  // comparison after reading can be exact.
  n.ConstrucaoCivil.Endereco.CEP = "11222333";
  n.ConstrucaoCivil.Endereco.Bairro = "Centro";
  n.ConstrucaoCivil.Endereco.Complemento = "Bloco B";
  const std::string rps = Escrever(n).Xml;
  TProvedorABRASF p;
  TNFSe lida;
  Ler(2, kR, p, rps, lida);
  EXPECT_EQ(lida.ConstrucaoCivil.LocalConstrucao, "Lote 4");
  EXPECT_EQ(lida.ConstrucaoCivil.ReformaCivil, TnfseSimNao::snSim);
  EXPECT_EQ(lida.ConstrucaoCivil.Cib, 55);
  EXPECT_EQ(lida.ConstrucaoCivil.Endereco.CEP, "11222333");
  // What the shared reading of an RPS does not take (the provider's name
  // and city, the note's kind and State) is put back before writing again.
  lida.Prestador.RazaoSocial = n.Prestador.RazaoSocial;
  lida.Prestador.Endereco.CodigoMunicipio = n.Prestador.Endereco.CodigoMunicipio;
  lida.TipoNota = n.TipoNota;
  lida.SiglaUF = n.SiglaUF;
  // An empty list of differences means both documents agree; on failure the list itself shows what
  // changed.
  EXPECT_EQ(Diferencas(rps, Escrever(lida).Xml), std::vector<std::string>{});
}

// Follows the site, service and IBS/CBS values through INI text and back, then checks a note whose
// amounts are all zero.
TEST(Tecnos, IniKeysOfTheSiteServiceAndIbsCbsAmountsRoundTrip) {
  TNFSe n;
  Preencher(n);
  n.tpXML = TtpXML::txmlRPS;
  n.Prestador.Endereco.UF = "SP";
  n.ConstrucaoCivil.LocalConstrucao = "Lote 4";
  n.ConstrucaoCivil.ReformaCivil = TnfseSimNao::snSim;
  n.ConstrucaoCivil.Cib = 55;
  n.ConstrucaoCivil.Endereco.Numero = "10";
  n.Servico.xPed = "PED-1";
  n.Servico.ExigibilidadeISS = TnfseExigibilidadeISS::exiIsencao;
  n.IBSCBS.valores.IbsEstadual = 0.1;
  n.IBSCBS.valores.ValorIbsEstadual = 1.5;
  // The recipient and the CST are filled only so that the missing sections below mean something:
  // the data were there and still were not written.
  n.IBSCBS.dest.RazaoSocial = "Destinatario";
  n.IBSCBS.valores.trib.gIBSCBS.CST = TCSTIBSCBS::cst000;
  TProvedorABRASF p;
  const std::string ini = Ini(2, kW, p, n);
  // The reform data travel as the six amounts alone.
  for (const char* secao : {"IBSCBSDPS", "Destinatario", "gIBSCBS"})
    EXPECT_EQ(SecaoIni(ini, secao), "(ausente)") << ini;
  EXPECT_NE(SecaoIni(ini, "ConstrucaoCivil").find("LocalConstrucao=Lote 4\r\n"), std::string::npos) << ini;
  EXPECT_NE(SecaoIni(ini, "ConstrucaoCivil").find("ReformaCivil=1\r\n"), std::string::npos) << ini;
  // INI amounts use a decimal comma, so 1.5 is written as 1,5 and has to be read back as the same
  // number.
  EXPECT_NE(SecaoIni(ini, "IBSCBSValores").find("ValorIbsEstadual=1,5\r\n"), std::string::npos) << ini;
  TNFSe lida;
  LerIni(2, kR, p, ini, lida);
  EXPECT_EQ(lida.ConstrucaoCivil.LocalConstrucao, "Lote 4");
  EXPECT_EQ(lida.ConstrucaoCivil.ReformaCivil, TnfseSimNao::snSim);
  EXPECT_EQ(lida.ConstrucaoCivil.Cib, 55);
  EXPECT_EQ(lida.ConstrucaoCivil.Endereco.Numero, "10");
  EXPECT_EQ(lida.Servico.xPed, "PED-1");
  EXPECT_EQ(lida.Servico.ExigibilidadeISS, TnfseExigibilidadeISS::exiIsencao);
  EXPECT_DOUBLE_EQ(lida.IBSCBS.valores.IbsEstadual, 0.1);
  EXPECT_DOUBLE_EQ(lida.IBSCBS.valores.ValorIbsEstadual, 1.5);
  // All six zero: no section, and reading keeps what the note held.
  TNFSe semValores;
  Preencher(semValores);
  semValores.tpXML = TtpXML::txmlRPS;
  semValores.Prestador.Endereco.UF = "SP";
  const std::string ini0 = Ini(2, kW, p, semValores);
  EXPECT_EQ(SecaoIni(ini0, "IBSCBSValores"), "(ausente)") << ini0;
}

// Empty input must give exactly the "not loaded" message. For a truncated tag and for text without
// a root, it is enough that some error is reported, whatever its wording.
TEST(Tecnos, BadInputGetsTheReadersErrors) {
  TProvedorABRASF p;
  EXPECT_EQ(ErroAoLer(2, kR, p, ""), "Arquivo xml não carregado.");
  EXPECT_NE(ErroAoLer(2, kR, p, "<Rps><tcDeclaracao"), "");
  EXPECT_NE(ErroAoLer(2, kR, p, "texto sem raiz"), "");
}

}  // namespace
}  // namespace vero::documents::nfse::testes
