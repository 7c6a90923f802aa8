// The IBS/CBS sections of the note's INI text, both the issuer's side and
// the national system's side. Expected texts are written out by hand.

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "documents/nfse/VozuNFSeXIniIBSCBS.h"
#include "documents/tests/nfse/IniNFSeSecoes.h"
#include "foundation/runtime/IniFile.h"
#include "foundation/runtime/StringList.h"

namespace vero::documents::nfse {
namespace {

using namespace testes;  // NOLINT: the helpers of the INI tests
using vero::rtl::EncodeDate;

// Gives the issuer group a value for every key that kGrupos lists between [IBSCBSDPS] and [gDif].
// The full write test compares against that text byte for byte, so a value changed here must
// change there as well. The npm comparison and the round trip test use the same data.
void PreencherDPS(TIBSCBSDPS& g) {
  g.finNFSe = TfinNFSe::fnfsCredito;
  g.indFinal = TindFinal::ifSim;
  // Kept as text so that the leading zero survives into cIndOp=030101.
  g.cIndOp = "030101";
  g.tpOper = TtpOperGovNFSe::togFornecimento;
  g.tpEnteGov = TtpEnteGov::tcgEstados;
  g.indDest = TindDest::idTomadorAdquirenteIguais;
  g.OperExterior = TIndicador::tiSim;
  g.OperUF = "SP";
  g.OperxCidade = "Campinas";
  g.ConsumoPessoal = TIndicador::tiNao;
  g.IndOpeOne = TIndicador::tiSim;
  g.IdLocalIncidencia = TIdLocalIncidencia::liLocalEntrega;
  // Three references show the section number growing with two digits: gRefNFSe01, gRefNFSe02,
  // gRefNFSe03, in the order they were added.
  for (const char* r : {"R1", "R2", "R3"}) g.gRefNFSe.New()->refNFSe = r;
  TDadosdaPessoa& d = g.dest;
  d.CNPJCPF = "12345678000195";
  d.NIF = "N1";
  d.cNaoNIF = TNaoNIF::tnnDispensado;
  d.RazaoSocial = "Dest Ltda";
  d.Endereco.Logradouro = "Rua X";
  d.Endereco.Numero = "1";
  d.Endereco.Complemento = "fundos";
  d.Endereco.Bairro = "Savassi";
  d.Endereco.UF = "MG";
  d.Endereco.endNac.CEP = "30000000";
  d.Endereco.endNac.CodigoMunicipio = 3106200;
  // The recipient's city name sits in the foreign address part but is written under the key
  // xMunicipio, beside the national CEP and CodigoMunicipio.
  d.Endereco.endExt.xCidade = "Belo Horizonte";
  d.Endereco.endExt.CodigoPais = 1058;
  // As the text says, this field has no key in [Destinatario]; a writer that began to emit it
  // would break the comparison with kGrupos. The real estate does have a cEndPost key.
  d.Endereco.endExt.cEndPost = "sem chave";
  d.Telefone = "3133334444";
  d.Email = "d@x.com";
  d.InscricaoMunicipal = "IMD";
  d.InscricaoEstadual = "IED";
  d.xPais = "Brasil";
  d.TipoServico = "TS";
  TDadosimovel& i = g.imovel;
  i.inscImobFisc = "IIF";
  i.cCIB = "CIB9";
  i.Endereco.CEP = "01000000";
  i.Endereco.Logradouro = "Av. Y";
  i.Endereco.Numero = "2";
  i.Endereco.Complemento = "ap 3";
  i.Endereco.Bairro = "Sé";
  i.Endereco.endExt.cEndPost = "CP";
  i.Endereco.endExt.xCidade = "Lisboa";
  i.Endereco.endExt.xEstProvReg = "LX";
  // Two documents that complement each other: the first carries a national key and a supplier, the
  // second a municipal document and a free description. Fields left empty in one are mostly filled
  // in the other, so kGrupos shows both the filled and the empty form of those keys.
  for (int k = 0; k < 2; ++k) {
    TdocumentosCollectionItem& doc = *g.valores.gReeRepRes.documentos.New();
    doc.dFeNacional.tipoChaveDFe = k == 0 ? TtipoChaveDFe::tcNFe : TtipoChaveDFe::tcOutro;
    // Set to prove that it stays out of the text: neither [Documentos0001] nor [Documentos0002] in
    // kGrupos has this key, although the reader accepts it.
    doc.dFeNacional.xTipoChaveDFe = "nunca escrito";
    doc.dFeNacional.chaveDFe = k == 0 ? "CHAVE1" : "";
    // A zero city code is still written, as cMunDocFiscal=0, while empty strings give a key with
    // nothing after the equals sign.
    doc.docFiscalOutro.cMunDocFiscal = k == 0 ? 0 : 3550308;
    doc.docFiscalOutro.nDocFiscal = k == 0 ? "" : "NDF";
    doc.docFiscalOutro.xDocFiscal = k == 0 ? "" : "XDF";
    doc.docOutro.nDoc = "";
    doc.docOutro.xDoc = "";
    doc.fornec.CNPJCPF = k == 0 ? "11222333000181" : "";
    doc.fornec.NIF = "";
    doc.fornec.cNaoNIF = k == 0 ? TNaoNIF::tnnNaoInformado : TNaoNIF::tnnNaoExigencia;
    doc.fornec.xNome = k == 0 ? "Fornec" : "";
    // Gives 15/01/2026 for the first document and 16/01/2026 for the second, so a mix-up between
    // the two items would show.
    doc.dtEmiDoc = EncodeDate(2026, 1, 15 + k);
    // Zero is day zero of the date type, so the second document is expected with
    // dtCompDoc=30/12/1899 and not with an empty value.
    doc.dtCompDoc = k == 0 ? EncodeDate(2026, 2, 1) : 0;
    doc.tpReeRepRes = k == 0 ? TtpReeRepRes::trrr02 : TtpReeRepRes::trrr99;
    doc.xTpReeRepRes = k == 0 ? "" : "outro";
    // The pair covers both number forms: 150.25 becomes 150,25 with a decimal comma, and 10 stays
    // 10 with no decimals added.
    doc.vlrReeRepRes = k == 0 ? 150.25 : 10;
  }
  TgIBSCBS& t = g.valores.trib.gIBSCBS;
  t.CST = TCSTIBSCBS::cst200;
  t.cClassTrib = "200001";
  t.cCredPres = TcCredPres::cp05;
  t.gTribRegular.CSTReg = TCSTIBSCBS::cst010;
  t.gTribRegular.cClassTribReg = "010001";
  t.gDif.pDifUF = 12.5;
  t.gDif.pDifMun = 1.25;
  t.gDif.pDifCBS = 3;
}

// Fills the national side. Within each section the numbers differ from one another, so a value
// written under a neighbour's key makes the comparison fail.
void PreencherNFSe(TIBSCBSNfse& g) {
  g.cLocalidadeIncid = 3550308;
  g.xLocalidadeIncid = "São Paulo";
  g.pRedutor = 0.6;
  // Has no key in the expected [IBSCBSNFSE] section, which holds just the city code, the city name
  // and pRedutor.
  g.UFLocalidadeIncid = "SP";
  g.valores.vBC = 1000;
  g.valores.vCalcReeRepRes = 10;
  g.valores.uf.pIBSUF = 0.1;
  g.valores.uf.pRedAliqUF = 0.2;
  g.valores.uf.pAliqEfetUF = 0.3;
  g.valores.mun.pIBSMun = 0.4;
  g.valores.mun.pRedAliqMun = 0.5;
  g.valores.mun.pAliqEfetMun = 0.6;
  g.valores.fed.pCBS = 0.7;
  g.valores.fed.pRedAliqCBS = 0.8;
  g.valores.fed.pAliqEfetCBS = 0.9;
  // From here on the whole part of a number tells its section: 1.x goes to [gTribRegularNFSe], 2.x
  // to [gTribCompraGov], 3.x to [TotgIBS] and 4.x to [TotgCBS]. This matters because names such as
  // pIBSUF and vIBSUF occur in more than one section.
  TtotCIBS& t = g.totCIBS;
  // Above a thousand on purpose of the format: the expected text is 1234,56, with no thousands
  // separator.
  t.vTotNF = 1234.56;
  t.gTribRegular.pAliqEfeRegIBSUF = 1.1;
  t.gTribRegular.vTribRegIBSUF = 1.2;
  t.gTribRegular.pAliqEfeRegIBSMun = 1.3;
  t.gTribRegular.vTribRegIBSMun = 1.4;
  t.gTribRegular.pAliqEfeRegCBS = 1.5;
  t.gTribRegular.vTribRegCBS = 1.6;
  t.gTribCompraGov.pIBSUF = 2.1;
  t.gTribCompraGov.vIBSUF = 2.2;
  t.gTribCompraGov.pIBSMun = 2.3;
  t.gTribCompraGov.vIBSMun = 2.4;
  t.gTribCompraGov.pCBS = 2.5;
  t.gTribCompraGov.vCBS = 2.6;
  t.gIBS.vIBSTot = 3.1;
  t.gIBS.gIBSCredPres.pCredPresIBS = 3.2;
  t.gIBS.gIBSCredPres.vCredPresIBS = 3.3;
  t.gIBS.gIBSUFTot.vDifUF = 3.4;
  t.gIBS.gIBSUFTot.vIBSUF = 3.5;
  t.gIBS.gIBSMunTot.vDifMun = 3.6;
  t.gIBS.gIBSMunTot.vIBSMun = 3.7;
  t.gCBS.vDifCBS = 4.1;
  t.gCBS.vCBS = 4.2;
  t.gCBS.gCBSCredPres.pCredPresCBS = 4.3;
  t.gCBS.gCBSCredPres.vCredPresCBS = 4.4;
}

// The exact text for the data of PreencherDPS and PreencherNFSe, with the issuer's sections first
// and the national ones after them. Order of sections, order of keys, CRLF line ends and the blank
// line after each section all count. Enumerations appear as their codes, for example fnfsCredito
// as 1 and cp05 as 05. References are numbered with two digits, documents with four.
constexpr std::string_view kGrupos =
    "[IBSCBSDPS]\r\n"
    "finNFSe=1\r\n"
    "indFinal=1\r\n"
    "cIndOp=030101\r\n"
    "tpOper=1\r\n"
    "tpEnteGov=2\r\n"
    "indDest=1\r\n"
    "OperExterior=1\r\n"
    "OperUF=SP\r\n"
    "OperxCidade=Campinas\r\n"
    "ConsumoPessoal=0\r\n"
    "IndOpeOne=1\r\n"
    "IdLocalIncidencia=2\r\n"
    "\r\n"
    "[gRefNFSe01]\r\nrefNFSe=R1\r\n\r\n"
    "[gRefNFSe02]\r\nrefNFSe=R2\r\n\r\n"
    "[gRefNFSe03]\r\nrefNFSe=R3\r\n\r\n"
    "[Destinatario]\r\n"
    "CNPJCPF=12345678000195\r\n"
    "NIF=N1\r\n"
    "cNaoNIF=1\r\n"
    "RazaoSocial=Dest Ltda\r\n"
    "Logradouro=Rua X\r\n"
    "Numero=1\r\n"
    "Complemento=fundos\r\n"
    "Bairro=Savassi\r\n"
    "UF=MG\r\n"
    "CEP=30000000\r\n"
    "CodigoMunicipio=3106200\r\n"
    "xMunicipio=Belo Horizonte\r\n"
    "CodigoPais=1058\r\n"
    "Telefone=3133334444\r\n"
    "Email=d@x.com\r\n"
    "InscricaoMunicipal=IMD\r\n"
    "InscricaoEstadual=IED\r\n"
    "xPais=Brasil\r\n"
    "TipoServico=TS\r\n"
    "\r\n"
    "[Imovel]\r\n"
    "inscImobFisc=IIF\r\n"
    "cCIB=CIB9\r\n"
    "CEP=01000000\r\n"
    "Logradouro=Av. Y\r\n"
    "Numero=2\r\n"
    "Complemento=ap 3\r\n"
    "Bairro=Sé\r\n"
    "cEndPost=CP\r\n"
    "xCidade=Lisboa\r\n"
    "xEstProvReg=LX\r\n"
    "\r\n"
    "[Documentos0001]\r\n"
    "tipoChaveDFe=2\r\n"
    "chaveDFe=CHAVE1\r\n"
    "cMunDocFiscal=0\r\n"
    "nDocFiscal=\r\n"
    "xDocFiscal=\r\n"
    "nDoc=\r\n"
    "xDoc=\r\n"
    "CNPJCPF=11222333000181\r\n"
    "NIF=\r\n"
    "cNaoNIF=0\r\n"
    "xNome=Fornec\r\n"
    "dtEmiDoc=15/01/2026\r\n"
    "dtCompDoc=01/02/2026\r\n"
    "tpReeRepRes=02\r\n"
    "xTpReeRepRes=\r\n"
    "vlrReeRepRes=150,25\r\n"
    "\r\n"
    "[Documentos0002]\r\n"
    "tipoChaveDFe=9\r\n"
    "chaveDFe=\r\n"
    "cMunDocFiscal=3550308\r\n"
    "nDocFiscal=NDF\r\n"
    "xDocFiscal=XDF\r\n"
    "nDoc=\r\n"
    "xDoc=\r\n"
    "CNPJCPF=\r\n"
    "NIF=\r\n"
    "cNaoNIF=2\r\n"
    "xNome=\r\n"
    "dtEmiDoc=16/01/2026\r\n"
    "dtCompDoc=30/12/1899\r\n"
    "tpReeRepRes=99\r\n"
    "xTpReeRepRes=outro\r\n"
    "vlrReeRepRes=10\r\n"
    "\r\n"
    "[gIBSCBS]\r\nCST=200\r\ncClassTrib=200001\r\ncCredPres=05\r\n\r\n"
    "[gTribRegular]\r\nCSTReg=010\r\ncClassTribReg=010001\r\n\r\n"
    "[gDif]\r\npDifUF=12,5\r\npDifMun=1,25\r\npDifCBS=3\r\n\r\n"
    "[IBSCBSNFSE]\r\ncLocalidadeIncid=3550308\r\nxLocalidadeIncid=São Paulo\r\npRedutor=0,6\r\n\r\n"
    "[IBSCBSValoresNFSE]\r\nvBC=1000\r\nvCalcReeRepRes=10\r\npIBSUF=0,1\r\npRedAliqUF=0,2\r\npAliqEfetUF=0,3\r\n"
    "pIBSMun=0,4\r\npRedAliqMun=0,5\r\npAliqEfetMun=0,6\r\npCBS=0,7\r\npRedAliqCBS=0,8\r\npAliqEfetCBS=0,9\r\n\r\n"
    "[TotCIBS]\r\nvTotNF=1234,56\r\n\r\n"
    "[gTribRegularNFSe]\r\npAliqEfeRegIBSUF=1,1\r\nvTribRegIBSUF=1,2\r\npAliqEfeRegIBSMun=1,3\r\n"
    "vTribRegIBSMun=1,4\r\npAliqEfeRegCBS=1,5\r\nvTribRegCBS=1,6\r\n\r\n"
    "[gTribCompraGov]\r\npIBSUF=2,1\r\nvIBSUF=2,2\r\npIBSMun=2,3\r\nvIBSMun=2,4\r\npCBS=2,5\r\nvCBS=2,6\r\n\r\n"
    "[TotgIBS]\r\nvIBSTot=3,1\r\npCredPresIBS=3,2\r\nvCredPresIBS=3,3\r\nvDifUF=3,4\r\nvIBSUF=3,5\r\n"
    "vDifMun=3,6\r\nvIBSMun=3,7\r\n\r\n"
    "[TotgCBS]\r\nvDifCBS=4,1\r\nvCBS=4,2\r\npCredPresCBS=4,3\r\nvCredPresCBS=4,4\r\n\r\n";

// The text from the first IBS/CBS section to the end of the last one.
std::string Grupos(const std::string& texto) {
  // The line end is part of the search, so the match is the complete header line. With no such
  // section the result is empty and the comparison with kGrupos fails plainly.
  const size_t inicio = texto.find("[IBSCBSDPS]\r\n");
  if (inicio == std::string::npos) return "";
  const std::string ultimo = Secao(texto, "TotgCBS");
  const size_t fim = texto.find("[TotgCBS]\r\n");
  // Without the last section there is no end to compute, so the rest of the text is returned and
  // the failure message shows what was written instead.
  if (fim == std::string::npos) return texto.substr(inicio);
  // The length runs from the first header to the end of the last section. With inicio at 100, fim
  // at 900 and a last section of 60 characters, 860 characters are taken.
  return texto.substr(inicio, fim + ultimo.size() - inicio);
}

TEST(IniNFSeIBSCBS, AFilledGroupWritesBothSidesInOrderWithTheirKeys) {
  // Goes through the whole note writer, so this checks the sections and also where they land among
  // those of the service.
  TNotaIni n;
  n.nota.Servico.ItemServico.New()->Descricao = "x";
  n.nota.Servico.Imposto.New()->Valor = 1;
  PreencherDPS(n.nota.IBSCBS);
  PreencherNFSe(n.nota.infNFSe.IBSCBS);
  const std::string texto = n.Gerar();
  // One comparison covers every key, value and separator. It also proves that no other section
  // slips in between the first and the last one.
  EXPECT_EQ(Grupos(texto), kGrupos);
  // After the deductions of the service, before its taxes.
  EXPECT_LT(texto.find("[totTrib]"), texto.find("[IBSCBSDPS]"));
  // Needs the tax entry added above, which is what gives the note an [Impostos001] section to
  // compare positions with.
  EXPECT_LT(texto.find("[TotgCBS]"), texto.find("[Impostos001]"));
}

// A test of the group on each of the facts that fill it.
TEST(IniNFSeIBSCBS, OnlyAFilledIssuerGroupBringsInTheSectionsOfEitherSide) {
  // This note has a complete national side and several issuer facts, namely finNFSe, a recipient
  // CNPJCPF, an inscImobFisc and a reference. None of these counts as filling the group, so no
  // section of either side may appear, not even with todas set.
  TNotaIni vazia;
  PreencherNFSe(vazia.nota.infNFSe.IBSCBS);
  vazia.nota.IBSCBS.finNFSe = TfinNFSe::fnfsDebito;
  vazia.nota.IBSCBS.dest.CNPJCPF = "1";
  vazia.nota.IBSCBS.imovel.inscImobFisc = "2";
  vazia.nota.IBSCBS.gRefNFSe.New()->refNFSe = "R";
  vazia.todas = true;
  const std::string texto = vazia.Gerar();
  for (const char* s : {"IBSCBSDPS", "gRefNFSe01", "Destinatario", "Imovel", "gIBSCBS", "IBSCBSNFSE", "TotCIBS"})
    EXPECT_EQ(Secao(texto, s), "") << s;

  // One fact that is enough by itself to fill the group. The lambdas capture nothing, which is
  // what lets them convert to a plain function pointer.
  struct Caso {
    const char* nome;
    void (*preparar)(TIBSCBSDPS&);
  };
  // The last case uses cst000 because code 000 is a real value: the state for no code is
  // cstNenhum, which is what an empty CST key reads as. A test for zero in the writer would drop
  // such a note.
  const Caso casos[] = {
      {"RazaoSocial", [](TIBSCBSDPS& g) { g.dest.RazaoSocial = "R"; }},
      {"cCIB", [](TIBSCBSDPS& g) { g.imovel.cCIB = "C"; }},
      {"CEP", [](TIBSCBSDPS& g) { g.imovel.Endereco.CEP = "1"; }},
      {"cEndPost", [](TIBSCBSDPS& g) { g.imovel.Endereco.endExt.cEndPost = "P"; }},
      {"CST", [](TIBSCBSDPS& g) { g.valores.trib.gIBSCBS.CST = TCSTIBSCBS::cst000; }},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    // A fresh note for each case, so that a fact set by one case cannot fill the group for the
    // next.
    TNotaIni n;
    c.preparar(n.nota.IBSCBS);
    const std::string t = n.Gerar();
    // Once the group is filled these sections come out even with nothing in them, the national
    // ones included. Recipient, real estate, references and documents are left out of the list
    // because they depend on data of their own.
    for (const char* s : {"IBSCBSDPS", "gIBSCBS", "gTribRegular", "gDif", "IBSCBSNFSE", "IBSCBSValoresNFSE", "TotCIBS",
                          "gTribRegularNFSe", "gTribCompraGov", "TotgIBS", "TotgCBS"})
      EXPECT_NE(Secao(t, s), "") << s;
  }
}

// The recipient section comes with a name alone too, so the name survives.
TEST(IniNFSeIBSCBS, ARecipientKnownOnlyByNameIsWrittenAndReadBack) {
  TNotaIni n;
  n.nota.IBSCBS.dest.RazaoSocial = "Somente Nome";
  const std::string texto = n.Gerar();
  // The line ends on both sides tie the match to a complete line, so a longer key or a longer name
  // would not pass.
  EXPECT_NE(Secao(texto, "Destinatario").find("\r\nRazaoSocial=Somente Nome\r\n"), std::string::npos);
  TNotaIni lida;
  lida.Ler(texto);
  EXPECT_EQ(lida.nota.IBSCBS.dest.RazaoSocial, "Somente Nome");
  // Neither name nor ids, and no facts at all besides: the section is not written.
  TNotaIni sem;
  // The CST fills the group, so the missing sections can be due only to the lack of recipient and
  // real estate data and not to the whole group being skipped.
  sem.nota.IBSCBS.valores.trib.gIBSCBS.CST = TCSTIBSCBS::cst000;
  const std::string t = sem.Gerar();
  EXPECT_EQ(Secao(t, "Destinatario"), "");
  EXPECT_EQ(Secao(t, "Imovel"), "");
  // Each id on its own brings it in.
  TNotaIni nif;
  // The CST is needed here too: inscImobFisc brings in [Imovel] once the group is filled, but the
  // earlier test shows that it does not fill the group.
  nif.nota.IBSCBS.valores.trib.gIBSCBS.CST = TCSTIBSCBS::cst000;
  nif.nota.IBSCBS.dest.NIF = "N";
  nif.nota.IBSCBS.imovel.inscImobFisc = "I";
  const std::string tn = nif.Gerar();
  EXPECT_NE(Secao(tn, "Destinatario"), "");
  EXPECT_NE(Secao(tn, "Imovel"), "");
}

TEST(IniNFSeIBSCBS, DocumentationModeGivesCommentsAndACommentOnlyReferenceSection) {
  TNotaIni n;
  n.documentar = true;
  n.nota.IBSCBS.valores.trib.gIBSCBS.CST = TCSTIBSCBS::cst000;
  const std::string texto = n.Gerar();
  // The comparison is with the whole section, which proves that an empty list gives a header and a
  // hint but no refNFSe key. The next test on reading depends on that absence.
  EXPECT_EQ(Secao(texto, "gRefNFSe01"),
            "[gRefNFSe01]\r\n; O Indice varia de 01 até 99, deve ser informado com 2 digito(s).\r\n");
  EXPECT_EQ(Secao(texto, "Destinatario"),
            "[Destinatario]\r\n; Seção Opcional que contem dados do Destinatário.\r\n");
  EXPECT_EQ(Secao(texto, "Imovel"), "[Imovel]\r\n; Seção Opcional que contem dados do Imovel.\r\n");
  EXPECT_EQ(Secao(texto, "Documentos0001"),
            "[Documentos0001]\r\n; O Indice varia de 0001 até 1000, deve ser informado com 4 digito(s).\r\n");
  // Sections with data keep their header and keys, starting with the default finNFSe=0. Comparing
  // the start is enough, since the key order is covered by kGrupos.
  EXPECT_TRUE(Secao(texto, "IBSCBSDPS").starts_with("[IBSCBSDPS]\r\nfinNFSe=0\r\n"));
  TNotaIni lida;
  // Documentation text must read back as an empty note. The reader has to tell a section without a
  // refNFSe key, which ends the list, from one with an empty refNFSe, which is a reference.
  // Confusing them would add a blank reference and a blank document.
  lida.Ler(texto);
  EXPECT_EQ(lida.nota.IBSCBS.gRefNFSe.Count(), 0);
  EXPECT_EQ(lida.nota.IBSCBS.valores.gReeRepRes.documentos.Count(), 0);
}

// ======== reading ========

TEST(IniNFSeIBSCBS, TheIssuerSideIsReadWithItsDefaults) {
  // The text mixes good values with absent keys, empty ones and unreadable ones, to fix which of
  // them fall back to a default. finNFSe and indDest are given because reading fails without them.
  TNotaIni n;
  n.Ler("[IBSCBSDPS]\r\nfinNFSe=2\r\nindDest=0\r\ncIndOp=OP\r\nOperUF=RJ\r\nOperxCidade=Niterói\r\n\r\n"
        "[Destinatario]\r\nCNPJCPF=1\r\nNIF=2\r\ncNaoNIF=xx\r\nRazaoSocial=R\r\nLogradouro=L\r\nNumero=N\r\n"
        "Complemento=C\r\nBairro=B\r\nUF=U\r\nCEP=CEP\r\nCodigoMunicipio=x\r\nxMunicipio=XM\r\nCodigoPais=1058\r\n"
        "Telefone=T\r\nEmail=E\r\nInscricaoMunicipal=IM\r\nInscricaoEstadual=IE\r\nxPais=XP\r\nTipoServico=TS\r\n\r\n"
        "[Imovel]\r\ninscImobFisc=I\r\ncCIB=CIB\r\nCEP=CE\r\nLogradouro=LO\r\nNumero=NU\r\nComplemento=CO\r\n"
        "Bairro=BA\r\ncEndPost=EP\r\nxCidade=XC\r\nxEstProvReg=XE\r\n\r\n"
        "[Documentos0001]\r\ntipoChaveDFe=1\r\nxTipoChaveDFe=NFS-e\r\nchaveDFe=K\r\ncMunDocFiscal=3550308\r\n"
        "nDocFiscal=ND\r\nxDocFiscal=XD\r\nnDoc=D\r\nxDoc=XDO\r\nCNPJCPF=F1\r\nNIF=F2\r\ncNaoNIF=\r\nxNome=FN\r\n"
        "dtEmiDoc=15/01/2026\r\ndtCompDoc=não\r\ntpReeRepRes=03\r\nxTpReeRepRes=XT\r\nvlrReeRepRes=1.5\r\n\r\n"
        "[gIBSCBS]\r\nCST=410\r\ncClassTrib=CT\r\ncCredPres=\r\n\r\n[gTribRegular]\r\nCSTReg=\r\ncClassTribReg=R\r\n\r\n"
        "[gDif]\r\npDifUF=12,5\r\npDifMun=12.5\r\n");
  const TIBSCBSDPS& g = n.nota.IBSCBS;
  EXPECT_EQ(g.finNFSe, TfinNFSe::fnfsDebito);
  // indFinal is absent from the text. Absent codes of this section, other than finNFSe and
  // indDest, take a default: tpOper and tpEnteGov their Nenhum value, the indicators tiNao,
  // IdLocalIncidencia liMunicipio.
  EXPECT_EQ(g.indFinal, TindFinal::ifNao);
  EXPECT_EQ(g.cIndOp, "OP");
  EXPECT_EQ(g.tpOper, TtpOperGovNFSe::togNenhum);
  EXPECT_EQ(g.tpEnteGov, TtpEnteGov::tcgNenhum);
  EXPECT_EQ(g.indDest, TindDest::idTomadorAdquirenteDestinatarioIguais);
  EXPECT_EQ(g.OperExterior, TIndicador::tiNao);
  EXPECT_EQ(g.OperUF, "RJ");
  EXPECT_EQ(g.OperxCidade, "Niterói");
  EXPECT_EQ(g.ConsumoPessoal, TIndicador::tiNao);
  EXPECT_EQ(g.IndOpeOne, TIndicador::tiNao);
  EXPECT_EQ(g.IdLocalIncidencia, TIdLocalIncidencia::liMunicipio);
  const TDadosdaPessoa& d = g.dest;
  EXPECT_EQ(d.CNPJCPF, "1");
  EXPECT_EQ(d.NIF, "2");
  // The text has xx here. This code is read leniently and falls back to not informed, unlike
  // finNFSe or tpOper, where an unknown code is an error.
  EXPECT_EQ(d.cNaoNIF, TNaoNIF::tnnNaoInformado);
  EXPECT_EQ(d.RazaoSocial, "R");
  EXPECT_EQ(d.Endereco.Logradouro, "L");
  EXPECT_EQ(d.Endereco.Numero, "N");
  EXPECT_EQ(d.Endereco.Complemento, "C");
  EXPECT_EQ(d.Endereco.Bairro, "B");
  EXPECT_EQ(d.Endereco.UF, "U");
  EXPECT_EQ(d.Endereco.endNac.CEP, "CEP");
  // CodigoMunicipio=x is no number and reads as 0 without an error.
  EXPECT_EQ(d.Endereco.endNac.CodigoMunicipio, 0);
  EXPECT_EQ(d.Endereco.endExt.xCidade, "XM");
  EXPECT_EQ(d.Endereco.endExt.CodigoPais, 1058);
  EXPECT_EQ(d.Telefone, "T");
  EXPECT_EQ(d.Email, "E");
  EXPECT_EQ(d.InscricaoMunicipal, "IM");
  EXPECT_EQ(d.InscricaoEstadual, "IE");
  EXPECT_EQ(d.xPais, "XP");
  EXPECT_EQ(d.TipoServico, "TS");
  const TDadosimovel& i = g.imovel;
  EXPECT_EQ(i.inscImobFisc, "I");
  EXPECT_EQ(i.cCIB, "CIB");
  EXPECT_EQ(i.Endereco.CEP, "CE");
  EXPECT_EQ(i.Endereco.Logradouro, "LO");
  EXPECT_EQ(i.Endereco.Numero, "NU");
  EXPECT_EQ(i.Endereco.Complemento, "CO");
  EXPECT_EQ(i.Endereco.Bairro, "BA");
  EXPECT_EQ(i.Endereco.endExt.cEndPost, "EP");
  EXPECT_EQ(i.Endereco.endExt.xCidade, "XC");
  EXPECT_EQ(i.Endereco.endExt.xEstProvReg, "XE");
  // Stops the test here if the count is wrong, since the next line takes the first element.
  ASSERT_EQ(g.valores.gReeRepRes.documentos.Count(), 1);
  const TdocumentosCollectionItem& doc = *g.valores.gReeRepRes.documentos[0];
  EXPECT_EQ(doc.dFeNacional.tipoChaveDFe, TtipoChaveDFe::tcNFSe);
  // The reader keeps this description although the writer does not emit it, so it is lost when a
  // note is read and written again.
  EXPECT_EQ(doc.dFeNacional.xTipoChaveDFe, "NFS-e");
  EXPECT_EQ(doc.dFeNacional.chaveDFe, "K");
  EXPECT_EQ(doc.docFiscalOutro.cMunDocFiscal, 3550308);
  EXPECT_EQ(doc.docFiscalOutro.nDocFiscal, "ND");
  EXPECT_EQ(doc.docFiscalOutro.xDocFiscal, "XD");
  EXPECT_EQ(doc.docOutro.nDoc, "D");
  EXPECT_EQ(doc.docOutro.xDoc, "XDO");
  EXPECT_EQ(doc.fornec.CNPJCPF, "F1");
  EXPECT_EQ(doc.fornec.NIF, "F2");
  EXPECT_EQ(doc.fornec.cNaoNIF, TNaoNIF::tnnNaoInformado);
  EXPECT_EQ(doc.fornec.xNome, "FN");
  EXPECT_EQ(doc.dtEmiDoc, EncodeDate(2026, 1, 15));
  // The text has a word in place of the date. It reads as 0, the same value an unset date has, and
  // raises no error.
  EXPECT_EQ(doc.dtCompDoc, 0);
  EXPECT_EQ(doc.tpReeRepRes, TtpReeRepRes::trrr03);
  EXPECT_EQ(doc.xTpReeRepRes, "XT");
  EXPECT_DOUBLE_EQ(doc.vlrReeRepRes, 1.5);
  const TgIBSCBS& t = g.valores.trib.gIBSCBS;
  EXPECT_EQ(t.CST, TCSTIBSCBS::cst410);
  EXPECT_EQ(t.cClassTrib, "CT");
  // An empty cCredPres means no code, and so does the empty CSTReg below. A code that is present
  // but unknown fails, as the error test shows.
  EXPECT_EQ(t.cCredPres, TcCredPres::cpNenhum);
  EXPECT_EQ(t.gTribRegular.CSTReg, TCSTIBSCBS::cstNenhum);
  EXPECT_EQ(t.gTribRegular.cClassTribReg, "R");
  // "," and "." both separate the decimals.
  EXPECT_DOUBLE_EQ(t.gDif.pDifUF, 12.5);
  EXPECT_DOUBLE_EQ(t.gDif.pDifMun, 12.5);
  // pDifCBS is not in the text, and an absent number reads as 0.
  EXPECT_DOUBLE_EQ(t.gDif.pDifCBS, 0);
}

TEST(IniNFSeIBSCBS, ReferencesAndDocumentsEndAtTheFirstMissingOne) {
  TNotaIni n;
  // gRefNFSe02 is missing, so gRefNFSe03 is not reached. Documentos0002 exists, but apart from its
  // two codes it has only xDoc filled, which is not enough to count as a document. It ends the
  // list, and Documentos0003 is not reached although its nDoc is filled.
  n.Ler("[IBSCBSDPS]\r\nfinNFSe=0\r\nindDest=0\r\n\r\n[gRefNFSe01]\r\nrefNFSe=A\r\n\r\n[gRefNFSe03]\r\nrefNFSe=C\r\n\r\n"
        "[Documentos0001]\r\ntipoChaveDFe=9\r\ntpReeRepRes=01\r\nnDoc=1\r\n\r\n"
        "[Documentos0002]\r\ntipoChaveDFe=9\r\ntpReeRepRes=01\r\nchaveDFe=\r\nnDocFiscal=\r\nnDoc=\r\nxNome=\r\n"
        "xDoc=algo\r\n\r\n"
        "[Documentos0003]\r\ntipoChaveDFe=9\r\ntpReeRepRes=01\r\nnDoc=3\r\n");
  ASSERT_EQ(n.nota.IBSCBS.gRefNFSe.Count(), 1);
  EXPECT_EQ(n.nota.IBSCBS.gRefNFSe[0]->refNFSe, "A");
  ASSERT_EQ(n.nota.IBSCBS.valores.gReeRepRes.documentos.Count(), 1);
  EXPECT_EQ(n.nota.IBSCBS.valores.gReeRepRes.documentos[0]->docOutro.nDoc, "1");
  // An empty reference is a reference; "FIM" ends the list.
  TNotaIni v;
  v.Ler("[IBSCBSDPS]\r\nfinNFSe=0\r\nindDest=0\r\n\r\n[gRefNFSe01]\r\nrefNFSe=\r\n\r\n[gRefNFSe02]\r\nrefNFSe=FIM\r\n\r\n"
        "[gRefNFSe03]\r\nrefNFSe=C\r\n");
  // The first section has the key with an empty value and counts; the second says FIM and stops
  // the reading before the third.
  ASSERT_EQ(v.nota.IBSCBS.gRefNFSe.Count(), 1);
  EXPECT_EQ(v.nota.IBSCBS.gRefNFSe[0]->refNFSe, "");
  // Lists are appended to.
  v.Ler("[IBSCBSDPS]\r\nfinNFSe=0\r\nindDest=0\r\n\r\n[gRefNFSe01]\r\nrefNFSe=D\r\n");
  // The second reading went into the same note, so one old reference plus one new gives two.
  // Callers who want just the new text need a fresh note.
  EXPECT_EQ(v.nota.IBSCBS.gRefNFSe.Count(), 2);
}

TEST(IniNFSeIBSCBS, WithoutTheIssuerSectionOnlyTheNationalSideIsRead) {
  TNotaIni n;
  // The first three sections belong to the issuer's side and must be ignored for lack of
  // [IBSCBSDPS]. The national sections do not depend on it and are read in full.
  n.Ler("[Destinatario]\r\nRazaoSocial=nao lida\r\n\r\n[gRefNFSe01]\r\nrefNFSe=X\r\n\r\n[gDif]\r\npDifUF=1\r\n\r\n"
        "[IBSCBSNFSE]\r\ncLocalidadeIncid=3550308\r\nxLocalidadeIncid=SP\r\npRedutor=0.5\r\n\r\n"
        "[IBSCBSValoresNFSE]\r\nvBC=10\r\nvCalcReeRepRes=1\r\npIBSUF=2\r\npRedAliqUF=3\r\npAliqEfetUF=4\r\n"
        "pIBSMun=5\r\npRedAliqMun=6\r\npAliqEfetMun=7\r\npCBS=8\r\npRedAliqCBS=9\r\npAliqEfetCBS=10\r\n\r\n"
        "[TotCIBS]\r\nvTotNF=11\r\n\r\n[gTribRegularNFSe]\r\npAliqEfeRegIBSUF=12\r\nvTribRegIBSUF=13\r\n"
        "pAliqEfeRegIBSMun=14\r\nvTribRegIBSMun=15\r\npAliqEfeRegCBS=16\r\nvTribRegCBS=17\r\n\r\n"
        "[gTribCompraGov]\r\npIBSUF=18\r\nvIBSUF=19\r\npIBSMun=20\r\nvIBSMun=21\r\npCBS=22\r\nvCBS=23\r\n\r\n"
        "[TotgIBS]\r\nvIBSTot=24\r\npCredPresIBS=25\r\nvCredPresIBS=26\r\nvDifUF=27\r\nvIBSUF=28\r\nvDifMun=29\r\n"
        "vIBSMun=30\r\n\r\n[TotgCBS]\r\nvDifCBS=31\r\nvCBS=32\r\npCredPresCBS=33\r\nvCredPresCBS=34\r\n");
  EXPECT_EQ(n.nota.IBSCBS.dest.RazaoSocial, "");
  EXPECT_EQ(n.nota.IBSCBS.gRefNFSe.Count(), 0);
  EXPECT_DOUBLE_EQ(n.nota.IBSCBS.valores.trib.gIBSCBS.gDif.pDifUF, 0);
  const TIBSCBSNfse& g = n.nota.infNFSe.IBSCBS;
  EXPECT_EQ(g.cLocalidadeIncid, 3550308);
  EXPECT_EQ(g.xLocalidadeIncid, "SP");
  EXPECT_DOUBLE_EQ(g.pRedutor, 0.5);
  // The numbers in the order they stand in the text: vBC is 10, then 1 to 34. From index 1 on,
  // each value equals its index, so index 11 is vTotNF=11.
  const double esperados[] = {10, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17,
                              18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 33, 34};
  // Must keep the order and the length of esperados, because the two are compared by position.
  const double lidos[] = {g.valores.vBC, g.valores.vCalcReeRepRes, g.valores.uf.pIBSUF, g.valores.uf.pRedAliqUF,
                          g.valores.uf.pAliqEfetUF, g.valores.mun.pIBSMun, g.valores.mun.pRedAliqMun,
                          g.valores.mun.pAliqEfetMun, g.valores.fed.pCBS, g.valores.fed.pRedAliqCBS,
                          g.valores.fed.pAliqEfetCBS, g.totCIBS.vTotNF, g.totCIBS.gTribRegular.pAliqEfeRegIBSUF,
                          g.totCIBS.gTribRegular.vTribRegIBSUF, g.totCIBS.gTribRegular.pAliqEfeRegIBSMun,
                          g.totCIBS.gTribRegular.vTribRegIBSMun, g.totCIBS.gTribRegular.pAliqEfeRegCBS,
                          g.totCIBS.gTribRegular.vTribRegCBS, g.totCIBS.gTribCompraGov.pIBSUF,
                          g.totCIBS.gTribCompraGov.vIBSUF, g.totCIBS.gTribCompraGov.pIBSMun,
                          g.totCIBS.gTribCompraGov.vIBSMun, g.totCIBS.gTribCompraGov.pCBS,
                          g.totCIBS.gTribCompraGov.vCBS, g.totCIBS.gIBS.vIBSTot,
                          g.totCIBS.gIBS.gIBSCredPres.pCredPresIBS, g.totCIBS.gIBS.gIBSCredPres.vCredPresIBS,
                          g.totCIBS.gIBS.gIBSUFTot.vDifUF, g.totCIBS.gIBS.gIBSUFTot.vIBSUF,
                          g.totCIBS.gIBS.gIBSMunTot.vDifMun, g.totCIBS.gIBS.gIBSMunTot.vIBSMun,
                          g.totCIBS.gCBS.vDifCBS, g.totCIBS.gCBS.vCBS, g.totCIBS.gCBS.gCBSCredPres.pCredPresCBS,
                          g.totCIBS.gCBS.gCBSCredPres.vCredPresCBS};
  // The printed index tells which field failed, since the values carry no names.
  for (size_t k = 0; k < std::size(esperados); ++k) EXPECT_DOUBLE_EQ(lidos[k], esperados[k]) << k;

  // The total sections are read only inside "TotCIBS".
  TNotaIni sem;
  sem.Ler("[IBSCBSNFSE]\r\npRedutor=1\r\n\r\n[TotgCBS]\r\nvCBS=5\r\n");
  EXPECT_DOUBLE_EQ(sem.nota.infNFSe.IBSCBS.pRedutor, 1);
  EXPECT_DOUBLE_EQ(sem.nota.infNFSe.IBSCBS.totCIBS.gCBS.vCBS, 0);
}

TEST(IniNFSeIBSCBS, ACodeTheConverterDoesNotKnowFailsWithItsText) {
  // A text to read and the start of the message it must fail with.
  struct Caso {
    const char* texto;
    const char* erro;
  };
  // The shortest issuer section that reads without error, as finNFSe and indDest are the two codes
  // it cannot do without.
  const std::string dps = "[IBSCBSDPS]\r\nfinNFSe=0\r\nindDest=0\r\n";
  // Absent and empty are not the same for every code. A missing OperExterior reads as tiNao, but
  // OperExterior= with nothing after it fails. A document needs both tipoChaveDFe and tpReeRepRes
  // once nDoc makes it count. cCredPres=1 fails because the codes have two digits, as in 05. The
  // last case includes [gIBSCBS] because [gDif] is not read without it.
  const Caso casos[] = {
      {"[IBSCBSDPS]\r\nindDest=0\r\n", "Valor string inválido para TfinNFSe: "},
      {"[IBSCBSDPS]\r\nfinNFSe=0\r\n", "Valor string inválido para TindDest: "},
      {"[IBSCBSDPS]\r\nfinNFSe=7\r\nindDest=0\r\n", "Valor string inválido para TfinNFSe: 7"},
      {"[IBSCBSDPS]\r\nfinNFSe=0\r\nindDest=0\r\nOperExterior=\r\n", "Valor string inválido para TIndicador: "},
      {"[IBSCBSDPS]\r\nfinNFSe=0\r\nindDest=0\r\ntpOper=9\r\n", "Valor string inválido para TtpOperGovNFSe: 9"},
      {"[IBSCBSDPS]\r\nfinNFSe=0\r\nindDest=0\r\nIdLocalIncidencia=x\r\n",
       "Valor string inválido para TIdLocalIncidencia: x"},
      {"[IBSCBSDPS]\r\nfinNFSe=0\r\nindDest=0\r\n\r\n[Documentos0001]\r\nnDoc=1\r\ntpReeRepRes=01\r\n",
       "Valor string inválido para TtipoChaveDFe: "},
      {"[IBSCBSDPS]\r\nfinNFSe=0\r\nindDest=0\r\n\r\n[Documentos0001]\r\nnDoc=1\r\ntipoChaveDFe=1\r\n",
       "Valor string inválido para TtpReeRepRes: "},
      {"[IBSCBSDPS]\r\nfinNFSe=0\r\nindDest=0\r\n\r\n[gIBSCBS]\r\nCST=999\r\n",
       "Valor string inválido para TCSTIBSCBS: 999"},
      {"[IBSCBSDPS]\r\nfinNFSe=0\r\nindDest=0\r\n\r\n[gIBSCBS]\r\ncCredPres=1\r\n",
       "Valor string inválido para TcCredPres: 1"},
      {"[IBSCBSDPS]\r\nfinNFSe=0\r\nindDest=0\r\n\r\n[gIBSCBS]\r\nCST=000\r\n\r\n[gDif]\r\npDifCBS=1%\r\n",
       "\"1%\" is an invalid float"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.texto);
    TNotaIni n;
    const std::string erro = ErroDe([&] { n.Ler(c.texto); });
    // Only the start is compared, over the length of the expected text, so the message may go on
    // after it. The full message is printed on failure.
    EXPECT_EQ(erro.substr(0, std::string(c.erro).size()), c.erro) << erro;
  }
  // gDif without gIBSCBS is not read, so its bad value does not fail.
  TNotaIni g;
  // ErroDe returns this text when the call raises nothing, which makes the absence of an error
  // something that can be compared.
  EXPECT_EQ(ErroDe([&] { g.Ler(dps + "\r\n[gDif]\r\npDifCBS=x\r\n"); }), "(sem erro)");
}

// ======== the plain pair for layouts of their own ========

std::string Chaves(const vero::rtl::TMemIniFile& ini, const char* secao) {
  // Joins the key names of a section with commas, in the order the INI file holds them, so that
  // one string comparison checks both which keys exist and their order.
  vero::rtl::TStringList l;
  ini.ReadSection(secao, l);
  std::string r;
  for (int k = 0; k < l.Count(); ++k) r += (k ? "," : "") + l[k];
  return r;
}

TEST(IniNFSeIBSCBS, ThePlainWriterWritesTheIssuerSideWithoutMarksOrTests) {
  // An almost empty group: one reference and one document are the only facts set. The note's
  // writer would emit nothing for it, while this writer has no such condition.
  TIBSCBSDPS g;
  g.gRefNFSe.New()->refNFSe = "R1";
  g.valores.gReeRepRes.documentos.New()->docOutro.nDoc = "9";
  vero::rtl::TMemIniFile ini;
  // Writes straight into the INI object, with no note around it, so the checks below look at
  // sections and keys instead of finished text.
  GerarINIIBSCBSSimples(ini, g);
  vero::rtl::TStringList secoes;
  ini.ReadSections(secoes);
  std::string nomes;
  for (int k = 0; k < secoes.Count(); ++k) nomes += (k ? "," : "") + secoes[k];
  // Recipient and real estate always, though empty; no national side.
  EXPECT_EQ(nomes, "IBSCBSDPS,gRefNFSe01,Destinatario,Imovel,Documentos0001,gIBSCBS,gTribRegular,gDif");
  // Six keys fewer than in kGrupos: OperExterior, OperUF, OperxCidade, ConsumoPessoal, IndOpeOne
  // and IdLocalIncidencia are not part of this layout.
  EXPECT_EQ(Chaves(ini, "IBSCBSDPS"), "finNFSe,indFinal,cIndOp,tpOper,tpEnteGov,indDest");
  // The keys are those of kGrupos but the address order differs: CodigoMunicipio, CEP, CodigoPais,
  // xMunicipio and UF come before Logradouro here. The two writers cannot share one expected
  // order.
  EXPECT_EQ(Chaves(ini, "Destinatario"),
            "CNPJCPF,NIF,cNaoNIF,RazaoSocial,CodigoMunicipio,CEP,CodigoPais,xMunicipio,UF,Logradouro,Numero,"
            "Complemento,Bairro,Telefone,Email,InscricaoMunicipal,InscricaoEstadual,xPais,TipoServico");
  EXPECT_EQ(Chaves(ini, "Imovel"), "inscImobFisc,cCIB,CEP,Logradouro,Numero,Complemento,Bairro,cEndPost,xCidade,xEstProvReg");
  EXPECT_EQ(Chaves(ini, "gRefNFSe01"), "refNFSe");
  EXPECT_EQ(ini.ReadString("Documentos0001", "nDoc", ""), "9");
  EXPECT_EQ(Chaves(ini, "gDif"), "pDifUF,pDifMun,pDifCBS");
}

TEST(IniNFSeIBSCBS, TheNpmParserReadsTheIBSCBSSectionsAsWeDo) {
  TNotaIni n;
  // Turns on the comment lines, so the other parser has to cope with them among the filled
  // sections.
  n.documentar = true;
  PreencherDPS(n.nota.IBSCBS);
  PreencherNFSe(n.nota.infNFSe.IBSCBS);
  ConfereComNpm(n.Gerar());
}

// ======== the whole text ========

TEST(IniNFSeIBSCBS, AFilledNoteWritesReadsAndWritesTheSameText) {
  TNotaIni n;
  n.nota.Servico.ItemServico.New()->Descricao = "x";
  PreencherDPS(n.nota.IBSCBS);
  PreencherNFSe(n.nota.infNFSe.IBSCBS);
  const std::string primeiro = n.Gerar();
  TNotaIni lida;
  // Reads into a new note, because lists are appended to and reading into the first one would
  // double them.
  lida.Ler(primeiro);
  // The counts come first to show that the lists were really read, three references and two
  // documents, before the texts are compared.
  EXPECT_EQ(lida.nota.IBSCBS.gRefNFSe.Count(), 3);
  EXPECT_EQ(lida.nota.IBSCBS.valores.gReeRepRes.documentos.Count(), 2);
  // Compares texts and not objects, so fields without a key, such as xTipoChaveDFe and
  // UFLocalidadeIncid, may be lost on the way. What has a key must survive, including the zero
  // date, which travels as 30/12/1899 and has to come out the same.
  EXPECT_EQ(lida.Gerar(), primeiro);
}

}  // namespace
}  // namespace vero::documents::nfse
