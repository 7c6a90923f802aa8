// The older CT-e reader: its frame (identifier, version, document kind),
// how it finds groups and fields in the text, and the groups outside the
// normal-CT-e contents; bad input as one table.

#include <gtest/gtest.h>

#include <string>

#include "documents/tests/cte/CTeRDeTeste.h"
#include "foundation/runtime/DateTime.h"
#include "foundation/runtime/Exceptions.h"

namespace vero::documents::cte {
namespace {

using teste::Documento;
using teste::Ler;
using vero::rtl::EncodeDate;
using vero::rtl::EncodeTime;

// The version ends up in two places: infCte.versao keeps the number as written, while VersaoDF is
// the rule set the reader derived from it. "4.00" therefore gives 4.0 in the record and ve400 in
// the reader.
TEST(CTeR, IdentificadorEVersaoDoPrimeiroInfCte) {
  TCTe cte;
  TCTeR leitor(cte);
  leitor.Leitor().SetArquivo(Documento("", "4.00"));
  EXPECT_TRUE(leitor.LerXml());
  EXPECT_EQ(cte.infCte.Id, teste::kId);
  EXPECT_DOUBLE_EQ(cte.infCte.versao, 4.0);
  EXPECT_EQ(leitor.VersaoDF(), TVersaoCTe::ve400);
}

// A version outside the known ones does not fail the read. "2.01" falls back to ve200, and the
// fields of that rule set are then read.
TEST(CTeR, VersaoDesconhecidaLeComoDoisPontoZero) {
  TCTe cte;
  TCTeR leitor(cte);
  // forPag is read only by the 2.00 rules.
  leitor.Leitor().SetArquivo(Documento("", "2.01", "<mod>57</mod><forPag>1</forPag>"));
  EXPECT_TRUE(leitor.LerXml());
  EXPECT_EQ(leitor.VersaoDF(), TVersaoCTe::ve200);
  // fpAPagar is proof that the tag was read: where forPag is skipped, as in the 3.00 test below,
  // the field stays at fpPago.
  EXPECT_EQ(cte.ide.forPag, TvkteFormaPagamento::fpAPagar);
}

TEST(CTeR, AtributoVersaoDaRaizNaoConta) {
  // The root's versao stands before infCte; only the one after counts.
  TCTe cte;
  // The text is spelled out by hand because the root needs a versao of its own. The two versions
  // differ on purpose: a search from the start of the text would find 3.00 and fail here.
  Ler(cte, std::string("<CTeOS versao=\"3.00\"><infCte versao=\"4.00\" Id=\"") + teste::kId + "\"></infCte></CTeOS>");
  EXPECT_DOUBLE_EQ(cte.infCte.versao, 4.0);
}

// Which kind's groups are read: each kind has a group the others skip.
struct CasoTipo {
  // Shown by SCOPED_TRACE, so a failure names its row.
  const char* nome;
  std::string ide;  // empty: no ide at all
  // Expected result for each group. The rows fill these by position, so reordering the flags
  // changes what every row claims without a compile error.
  bool leRem, leToma, leOrigem, leTotal;
};

// One body holding all the groups is read under different ide contents, so a difference in result
// can come only from mod and tpCTe. With mod 57, tpCTe 0 reads the sender, 4 adds the origin, and
// 5 and 6 switch to the taker and the total. Without any ide the outcome equals that of mod 67.
TEST(CTeR, TipoDeDocumentoDecideOsGrupos) {
  const CasoTipo casos[] = {
      {"normal", "<mod>57</mod><tpCTe>0</tpCTe>", true, false, false, false},
      {"os", "<mod>67</mod><tpCTe>0</tpCTe>", false, true, false, false},
      {"gtve_mod57", "<mod>57</mod><tpCTe>4</tpCTe>", true, false, true, false},
      {"simplificado", "<mod>57</mod><tpCTe>5</tpCTe>", false, true, false, true},
      {"subst_simplificado", "<mod>57</mod><tpCTe>6</tpCTe>", false, true, false, true},
      {"sem_ide", "", false, true, false, false},
  };
  // Each group carries one recognisable value, so a single comparison tells whether it was read.
  // infCarga directly follows toma because the simplified kinds read a taker that reaches up to
  // it.
  const std::string corpo =
      "<toma><xNome>TOMADOR</xNome></toma><infCarga><vCarga>1.00</vCarga></infCarga>"
      "<rem><xNome>REMETENTE</xNome></rem><origem><xMun>ORIGEM</xMun></origem>"
      "<total><vTPrest>9.00</vTPrest></total>";
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nome);
    // A group that is not read leaves its fields as they were, so a record shared between rows
    // would carry names over from an earlier row.
    TCTe cte;
    // An empty ide drops the whole element, not just its contents. Otherwise cCT and CFOP are
    // added to each row, since an empty cCT or a CFOP that is not an integer ends the read with an
    // exception.
    std::string xml = std::string("<CTe><infCte Id=\"") + teste::kId + "\" versao=\"3.00\">" +
                      (c.ide.empty() ? "" : "<ide>" + c.ide + "<cCT>1</cCT><CFOP>5353</CFOP></ide>") + corpo +
                      "</infCte></CTe>";
    Ler(cte, xml);
    // Comparing the outcome with the flag checks both directions: a group read when it should be
    // skipped fails just like one that is missed.
    EXPECT_EQ(cte.rem.xNome == "REMETENTE", c.leRem);
    EXPECT_EQ(cte.toma.xNome == "TOMADOR", c.leToma);
    EXPECT_EQ(cte.origem.xMun == "ORIGEM", c.leOrigem);
    EXPECT_EQ(cte.total.vTPrest.ToDouble() == 9.0, c.leTotal);
  }
}

// Nearly every ide field gets a value here, and most are checked one by one, so a tag bound to the
// wrong field shows up by name. The codes are picked to land on specific enumerators, not merely
// to be present.
TEST(CTeR, IdentificacaoCampoACampo) {
  TCTe cte;
  Ler(cte, Documento("", "3.00",
                     "<natOp>FRETE &amp; CIA</natOp><forPag>1</forPag><mod>57</mod><serie>1</serie><nCT>26</nCT>"
                     "<dhEmi>2017-07-26T11:47:36-03:00</dhEmi><tpImp>2</tpImp><tpEmis>4</tpEmis><cDV>7</cDV>"
                     "<tpAmb>2</tpAmb><tpCTe>0</tpCTe><procEmi>3</procEmi><verProc>V1</verProc>"
                     "<indGlobalizado>1</indGlobalizado><cMunEnv>3534401</cMunEnv><xMunEnv>SAO PAULO</xMunEnv>"
                     "<UFEnv>SP</UFEnv><modal>02</modal><tpServ>1</tpServ><cMunIni>3550308</cMunIni>"
                     "<UFIni>SP</UFIni><cMunFim>3502507</cMunFim><UFFim>MG</UFFim><retira>1</retira>"
                     "<xDetRetira>NA PORTA</xDetRetira><indIEToma>9</indIEToma>"
                     "<dhCont>26/07/2017 10:00:00</dhCont><xJust>SEM REDE</xJust>"
                     "<infPercurso><UFPer>MG</UFPer></infPercurso><infPercurso><UFPer>RJ</UFPer></infPercurso>"));
  const TIde& i = cte.ide;
  // cUF, cCT and CFOP are not in the text passed above; they come from the ide that Documento
  // itself writes around it.
  EXPECT_EQ(i.cUF, 35);
  EXPECT_EQ(i.cCT, 22222);
  EXPECT_EQ(i.CFOP, 6353);
  EXPECT_EQ(i.natOp, "FRETE & CIA");
  EXPECT_EQ(i.forPag, TvkteFormaPagamento::fpPago);  // not read in 3.00
  EXPECT_EQ(i.serie, 1);
  EXPECT_EQ(i.nCT, 26);
  // The offset is dropped, not applied: 11:47:36-03:00 stays 11:47:36 and does not become
  // 14:47:36.
  EXPECT_DOUBLE_EQ(i.dhEmi, EncodeDate(2017, 7, 26) + EncodeTime(11, 47, 36, 0));
  EXPECT_EQ(i.tpImp, TVozuTipoImpressao::tiPaisagem);
  EXPECT_EQ(i.cDV, 7);
  EXPECT_EQ(i.tpAmb, TVozuTipoAmbiente::taHomologacao);
  EXPECT_EQ(i.verProc, "V1");
  EXPECT_EQ(i.indGlobalizado, TIndicador::tiSim);
  EXPECT_EQ(i.cMunEnv, 3534401);
  EXPECT_EQ(i.modal, TModal::mdAereo);
  EXPECT_EQ(i.tpServ, TvkteTipoServico::tsSubcontratacao);
  EXPECT_EQ(i.UFFim, "MG");
  // Easy to invert: code 1 in the text means no for this field, unlike indGlobalizado, where 1
  // means yes.
  EXPECT_EQ(i.retira, TvkteRetira::rtNao);
  EXPECT_EQ(i.xDetRetira, "NA PORTA");
  EXPECT_EQ(i.indIEToma, TindIEDest::inNaoContribuinte);
  // Date fields also accept the day/month/year form with a space before the time, not just the
  // form with a T used by dhEmi above.
  EXPECT_DOUBLE_EQ(i.dhCont, EncodeDate(2017, 7, 26) + EncodeTime(10, 0, 0, 0));
  EXPECT_EQ(i.xJust, "SEM REDE");
  ASSERT_EQ(i.infPercurso.Count(), 2);
  // Items counts from zero, so index 1 is the second infPercurso, which also shows that repeated
  // groups keep their order.
  EXPECT_EQ(i.infPercurso.Items(1)->UFPer, "RJ");
}

TEST(CTeR, CamposDeVersaoPosteriorNaoSaoLidosEmDoisPontoZero) {
  TCTe cte;
  // Set beforehand to a value the text does not hold. Code 9 would turn it into inNaoContribuinte,
  // so finding inIsento afterwards proves the tag was left alone.
  cte.ide.indIEToma = TindIEDest::inIsento;
  Ler(cte, Documento("", "2.00", "<mod>57</mod><indGlobalizado>1</indGlobalizado><indIEToma>9</indIEToma>"));
  EXPECT_EQ(cte.ide.indGlobalizado, TIndicador::tiNao);
  EXPECT_EQ(cte.ide.indIEToma, TindIEDest::inIsento);
}

// Only the exact text 1 gives tiSim. Any other text tried here, and a missing tag, gives tiNao
// without an error.
TEST(CTeR, IndGlobalizadoSoUmEhSim) {
  const std::pair<const char*, TIndicador> casos[] = {
      {"<indGlobalizado>1</indGlobalizado>", TIndicador::tiSim},
      {"<indGlobalizado>0</indGlobalizado>", TIndicador::tiNao},
      {"<indGlobalizado>S</indGlobalizado>", TIndicador::tiNao},
      {"", TIndicador::tiNao},
  };
  for (const auto& [tag, esperado] : casos) {
    SCOPED_TRACE(tag);
    TCTe cte;
    // Starting from tiSim makes the tiNao rows meaningful: the reader must write the field even
    // when the tag is absent, so a reused record does not keep an old yes.
    cte.ide.indGlobalizado = TIndicador::tiSim;
    Ler(cte, Documento("", "4.00", std::string("<mod>57</mod>") + tag));
    EXPECT_EQ(cte.ide.indGlobalizado, esperado);
  }
}

// The taker comes either as a bare code (toma03, toma3) or as a group with the party's own data
// (toma4, tomaTerceiro). Each block uses a fresh record so that one form cannot hide a miss in
// another.
TEST(CTeR, TomadorDasDuasFormas) {
  {
    TCTe cte;
    Ler(cte, Documento("", "3.00",
                       "<mod>57</mod><toma4><toma>4</toma><CPF>12345678901</CPF><IE>ISENTO</IE>"
                       "<xNome>TERCEIRO</xNome><fone>1133334444</fone><enderToma><xLgr>RUA A</xLgr>"
                       "<cMun>3550308</cMun><CEP>01001000</CEP><cPais>1058</cPais><xPais>BRASIL</xPais>"
                       "</enderToma><email>t@x.com</email></toma4>"));
    EXPECT_EQ(cte.ide.toma4.toma, TvkteTomador::tmOutros);
    // The code read from toma4 is copied to toma3 as well, so code that looks only at toma3.toma
    // still sees tmOutros.
    EXPECT_EQ(cte.ide.toma3.toma, TvkteTomador::tmOutros);
    EXPECT_EQ(cte.ide.toma4.CNPJCPF, "12345678901");
    EXPECT_EQ(cte.ide.toma4.xNome, "TERCEIRO");
    EXPECT_EQ(cte.ide.toma4.email, "t@x.com");
    // CEP is held as an integer, so 01001000 loses its leading zero. Whoever prints it has to pad
    // it back to eight digits.
    EXPECT_EQ(cte.ide.toma4.enderToma.CEP, 1001000);
    EXPECT_EQ(cte.ide.toma4.enderToma.cPais, 1058);
  }
  // Both spellings of the group must lead to the same field; code 3 gives tmDestinatario.
  for (const char* grupo : {"toma03", "toma3"}) {
    SCOPED_TRACE(grupo);
    TCTe cte;
    Ler(cte, Documento("", "3.00",
                       std::string("<mod>57</mod><") + grupo + "><toma>3</toma></" + grupo + ">"));
    EXPECT_EQ(cte.ide.toma3.toma, TvkteTomador::tmDestinatario);
  }
  {
    // A group "toma" ends at the first "</toma>", its field's: the field
    // then holds the inner opening tag, no taker code.
    TCTe cte;
    // Preset to something other than the expected result, so tmRemetente below must have been
    // written by the reader and is not a leftover.
    cte.ide.toma3.toma = TvkteTomador::tmOutros;
    Ler(cte, Documento("", "3.00", "<mod>57</mod><toma><toma>3</toma></toma>"));
    EXPECT_EQ(cte.ide.toma3.toma, TvkteTomador::tmRemetente);
  }
  TCTe cte;
  // tomaTerceiro behaves like toma4: its code reaches toma3 and its CNPJ goes to the toma4 record.
  Ler(cte, Documento("", "3.00", "<mod>57</mod><tomaTerceiro><toma>4</toma><CNPJ>1</CNPJ></tomaTerceiro>"));
  EXPECT_EQ(cte.ide.toma3.toma, TvkteTomador::tmOutros);
  EXPECT_EQ(cte.ide.toma4.CNPJCPF, "1");
}

// The taker group holds a field of the same name, so stopping at the first closing toma would cut
// it right after code 3. CNPJ, xNome, ISUF and the address all stand after that point, and reading
// them proves the group was taken whole. infCarga must still be readable afterwards.
TEST(CTeR, TomadorDoSimplificadoVaiAteOInfCarga) {
  TCTe cte;
  Ler(cte, Documento("<toma><toma>3</toma><indIEToma>1</indIEToma><CNPJ>99999999999999</CNPJ><xNome>SIMP</xNome>"
                     "<ISUF>123</ISUF><enderToma><xMun>CAMPINAS</xMun></enderToma></toma><infCarga>"
                     "<vCarga>10.00</vCarga></infCarga>",
                     "4.00", "<mod>57</mod><tpCTe>5</tpCTe>"));
  EXPECT_EQ(cte.toma.CNPJCPF, "99999999999999");
  EXPECT_EQ(cte.toma.xNome, "SIMP");
  EXPECT_EQ(cte.toma.ISUF, "123");
  EXPECT_EQ(cte.toma.enderToma.xMun, "CAMPINAS");
  EXPECT_DOUBLE_EQ(cte.infCarga.vCarga.ToDouble(), 10.0);
}

TEST(CTeR, TomadorDoCTeOSSemCodigoEhRemetente) {
  TCTe cte;
  // The text has no taker code, and the preset tmOutros shows what happens then: the field is
  // overwritten with tmRemetente, not kept.
  cte.toma.toma = TvkteTomador::tmOutros;
  Ler(cte, Documento("<toma><CNPJ>11</CNPJ><xNome>OS</xNome></toma>", "3.00", "<mod>67</mod><tpCTe>0</tpCTe>"));
  EXPECT_EQ(cte.toma.toma, TvkteTomador::tmRemetente);
  EXPECT_EQ(cte.toma.CNPJCPF, "11");
}

// Counterpart of the test above: mod 67 alone is not enough, because under the 2.00 rules this
// group is skipped and the name stays empty.
TEST(CTeR, TomadorDoCTeOSNaoEhLidoEmDoisPontoZero) {
  TCTe cte;
  Ler(cte, Documento("<toma><xNome>OS</xNome></toma>", "2.00", "<mod>67</mod>"));
  EXPECT_TRUE(cte.toma.xNome.empty());
}

// Nested stops have tags named like those of the party around them. The parties here give only an
// IE of their own, so a search that strayed into the stop would put 22 or COLETA into rem and 33
// or ENTREGA into dest.
TEST(CTeR, ParadaNoLocalDeColetaEEntrega) {
  TCTe cte;
  Ler(cte, Documento("<rem><IE>1</IE><locColeta><CNPJ>22</CNPJ><xNome>COLETA</xNome></locColeta></rem>"
                     "<dest><IE>2</IE><locEnt><CPF>33</CPF><xNome>ENTREGA</xNome><cMun>123</cMun>"
                     "<UF>RJ</UF></locEnt></dest>"));
  EXPECT_TRUE(cte.rem.CNPJCPF.empty());
  EXPECT_TRUE(cte.rem.xNome.empty());
  EXPECT_EQ(cte.rem.IE, "1");
  EXPECT_TRUE(cte.rem.locColeta.CNPJCPF.empty());  // never read
  EXPECT_TRUE(cte.dest.CNPJCPF.empty());
  EXPECT_TRUE(cte.dest.xNome.empty());
  // CPF and CNPJ share one field, so 33 arrives here although the tag was CPF.
  EXPECT_EQ(cte.dest.locEnt.CNPJCPF, "33");
  EXPECT_EQ(cte.dest.locEnt.xNome, "ENTREGA");
  EXPECT_EQ(cte.dest.locEnt.cMun, 123);
  EXPECT_EQ(cte.dest.locEnt.UF, "RJ");
}

// Each party has its own address tag (enderEmit, enderExped, enderReceb), so the address of each
// is checked separately. The issuer has a plain CNPJ field, while the others use the shared
// CNPJCPF.
TEST(CTeR, PartesEEnderecos) {
  TCTe cte;
  Ler(cte, Documento("<emit><CNPJ>78408960000182</CNPJ><IE>251079554</IE><IEST>9</IEST><xNome>EMIT</xNome>"
                     "<CRT>3</CRT><enderEmit><xLgr>ESTRADA</xLgr><nro>S/N</nro><cMun>4213609</cMun>"
                     "<CEP>89400000</CEP><UF>SC</UF><fone>4235224933</fone></enderEmit></emit>"
                     "<exped><CPF>1</CPF><xNome>EXP</xNome><enderExped><xPais>BRASIL</xPais></enderExped>"
                     "</exped><receb><CNPJ>2</CNPJ><enderReceb><cPais>1058</cPais></enderReceb></receb>"));
  EXPECT_EQ(cte.emit.CNPJ, "78408960000182");
  EXPECT_EQ(cte.emit.IEST, "9");
  EXPECT_EQ(cte.emit.CRT, TCRT::crtRegimeNormal);
  EXPECT_EQ(cte.emit.enderEmit.nro, "S/N");
  EXPECT_EQ(cte.emit.enderEmit.CEP, 89400000);
  EXPECT_EQ(cte.emit.enderEmit.fone, "4235224933");
  EXPECT_EQ(cte.exped.CNPJCPF, "1");
  EXPECT_EQ(cte.exped.enderExped.xPais, "BRASIL");
  EXPECT_EQ(cte.receb.enderReceb.cPais, 1058);
}

// Amounts are lenient where integers are not: abc and an empty element read as zero without an
// exception, and a comma works as the decimal sign, so 1,5 gives 1.5. A caller cannot tell a bad
// amount from a true zero.
TEST(CTeR, DecimalQueNaoEhNumeroLeZero) {
  TCTe cte;
  // A non-zero start proves that the empty vRec is written as zero and does not keep the old 5.
  cte.vPrest.vRec = Currency::FromDouble(5);
  Ler(cte, Documento("<vPrest><vTPrest>abc</vTPrest><vRec></vRec><Comp><vComp>1,5</vComp></Comp></vPrest>"));
  EXPECT_DOUBLE_EQ(cte.vPrest.vTPrest.ToDouble(), 0.0);
  EXPECT_DOUBLE_EQ(cte.vPrest.vRec.ToDouble(), 0.0);
  EXPECT_DOUBLE_EQ(cte.vPrest.Comp.Items(0)->vComp.ToDouble(), 1.5);
}

// With no CRT in the group the previous value survives, unlike the taker code, which is reset. A
// record used for a second read can thus carry the tax regime of the first.
TEST(CTeR, CRTVazioMantemOValor) {
  TCTe cte;
  cte.emit.CRT = TCRT::crtSimplesNacional;
  Ler(cte, Documento("<emit><CNPJ>1</CNPJ></emit>"));
  EXPECT_EQ(cte.emit.CRT, TCRT::crtSimplesNacional);
}

// The group's name and the CST inside it must agree before the group counts. ICMS00 holding 20
// gives cstVazio; ICMS45 accepts 41 but not 00. ICMSOutraUF and ICMSSN both hold 90 here, and the
// result follows the group's name instead.
TEST(CTeR, SituacaoDoICMSConfereOCST) {
  struct Caso {
    const char* grupo;
    TCSTIcms esperado;
  };
  const Caso casos[] = {
      {"<ICMS00><CST>20</CST><vBC>1.00</vBC></ICMS00>", TCSTIcms::cstVazio},
      {"<ICMS45><CST>41</CST></ICMS45>", TCSTIcms::cst41},
      {"<ICMS45><CST>00</CST></ICMS45>", TCSTIcms::cstVazio},
      {"<ICMSOutraUF><CST>90</CST><vBCOutraUF>5.00</vBCOutraUF></ICMSOutraUF>", TCSTIcms::cstICMSOutraUF},
      {"<ICMSSN><CST>90</CST><indSN>1</indSN></ICMSSN>", TCSTIcms::cstICMSSN},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.grupo);
    TCTe cte;
    Ler(cte, Documento(std::string("<imp><ICMS>") + c.grupo + "</ICMS></imp>"));
    EXPECT_EQ(cte.imp.ICMS.CST, c.esperado);
  }
  TCTe cte;
  // The mismatch from the first row again, now looking at the amounts: the 1.00 in vBC must not
  // reach the record.
  Ler(cte, Documento("<imp><ICMS><ICMS00><CST>20</CST><vBC>1.00</vBC></ICMS00></ICMS></imp>"));
  EXPECT_EQ(cte.imp.ICMS.ICMS00.vBC.ToDouble(), 0.0);  // skipped entirely
}

TEST(CTeR, ImpostosCampoACampo) {
  TCTe cte;
  Ler(cte, Documento("<vPrest><vTPrest>2500.00</vTPrest><vRec>2400,50</vRec><Comp><xNome>FRETE</xNome>"
                     "<vComp>2000.00</vComp></Comp><Comp><xNome>PEDAGIO</xNome><vComp>500.00</vComp></Comp>"
                     "</vPrest><imp><ICMS><ICMS20><CST>20</CST><pRedBC>10.00</pRedBC><vBC>90.00</vBC>"
                     "<pICMS>12.00</pICMS><vICMS>10.80</vICMS><vICMSDeson>1.25</vICMSDeson><cBenef>SP1</cBenef>"
                     "</ICMS20></ICMS><vTotTrib>3.00</vTotTrib><infAdFisco>OBS</infAdFisco><ICMSUFFim>"
                     "<vBCUFFim>100.00</vBCUFFim><pICMSInterPart>40.00</pICMSInterPart></ICMSUFFim>"
                     "<infTribFed><vPIS>1.65</vPIS><vCSLL>0.50</vCSLL></infTribFed></imp>"));
  EXPECT_DOUBLE_EQ(cte.vPrest.vTPrest.ToDouble(), 2500.0);
  // Written with a comma in the text, next to a vTPrest with a point; both forms may occur in one
  // document.
  EXPECT_DOUBLE_EQ(cte.vPrest.vRec.ToDouble(), 2400.5);
  ASSERT_EQ(cte.vPrest.Comp.Count(), 2);
  EXPECT_EQ(cte.vPrest.Comp.Items(1)->xNome, "PEDAGIO");
  EXPECT_DOUBLE_EQ(cte.vPrest.Comp.Items(1)->vComp.ToDouble(), 500.0);
  // The situation is stored twice, on ICMS as a whole and inside the ICMS20 group, and both must
  // match.
  EXPECT_EQ(cte.imp.ICMS.CST, TCSTIcms::cst20);
  EXPECT_EQ(cte.imp.ICMS.ICMS20.CST, TCSTIcms::cst20);
  EXPECT_DOUBLE_EQ(cte.imp.ICMS.ICMS20.vICMS.ToDouble(), 10.8);
  EXPECT_DOUBLE_EQ(cte.imp.ICMS.ICMS20.vICMSDeson, 1.25);
  EXPECT_EQ(cte.imp.ICMS.ICMS20.cBenef, "SP1");
  EXPECT_DOUBLE_EQ(cte.imp.vTotTrib.ToDouble(), 3.0);
  EXPECT_EQ(cte.imp.infAdFisco, "OBS");
  EXPECT_DOUBLE_EQ(cte.imp.ICMSUFFim.pICMSInterPart.ToDouble(), 40.0);
  EXPECT_DOUBLE_EQ(cte.imp.infTribFed.vPIS.ToDouble(), 1.65);
  EXPECT_DOUBLE_EQ(cte.imp.infTribFed.vCSLL.ToDouble(), 0.5);
}

// TipoData and TipoHora tell which group was present, while tpPer and tpHor hold the code inside
// it. They need not agree: a comData group with code 2 gives tdNaData for the first and tdAteData
// for the second.
TEST(CTeR, EntregaComDataEComHora) {
  TCTe cte;
  Ler(cte, Documento("<compl><xObs>X</xObs><Entrega><comData><tpPer>2</tpPer><dProg>2020-02-03</dProg></comData>"
                     "<comHora><tpHor>1</tpHor><hProg>10:30:00</hProg></comHora></Entrega></compl>"));
  EXPECT_EQ(cte.compl_.Entrega.TipoData, TvkteTipoDataPeriodo::tdNaData);
  EXPECT_EQ(cte.compl_.Entrega.TipoHora, TvkteTipoHorarioIntervalo::thNoHorario);
  EXPECT_EQ(cte.compl_.Entrega.comData.tpPer, TvkteTipoDataPeriodo::tdAteData);
  EXPECT_DOUBLE_EQ(cte.compl_.Entrega.comData.dProg, EncodeDate(2020, 2, 3));
  EXPECT_EQ(cte.compl_.Entrega.comHora.tpHor, TvkteTipoHorarioIntervalo::thNoHorario);
  // The expected value is a time alone, with no date part, and is compared within a small
  // tolerance instead of exactly.
  EXPECT_NEAR(cte.compl_.Entrega.comHora.hProg, EncodeTime(10, 30, 0, 0), 1e-9);
}

// A compl group without Entrega resets both kinds to not informed, even when the record held
// others before. This differs from a party whose whole group is missing, which keeps its fields.
TEST(CTeR, ComplSemEntregaFicaNaoInformado) {
  TCTe cte;
  cte.compl_.Entrega.TipoData = TvkteTipoDataPeriodo::tdNaData;
  cte.compl_.Entrega.TipoHora = TvkteTipoHorarioIntervalo::thNoHorario;
  Ler(cte, Documento("<compl><xObs>X</xObs></compl>"));
  EXPECT_EQ(cte.compl_.Entrega.TipoData, TvkteTipoDataPeriodo::tdNaoInformado);
  EXPECT_EQ(cte.compl_.Entrega.TipoHora, TvkteTipoHorarioIntervalo::thNaoInformado);
}

TEST(CTeR, ComplFluxoEObservacoes) {
  TCTe cte;
  // An entry left from before the read. The count of 2 further down, with T1 first, holds only if
  // the reader empties the list before filling it.
  cte.compl_.ObsCont.New()->xTexto = "ANTIGA";
  Ler(cte, Documento("<compl><xCaracAd>AD</xCaracAd><fluxo><xOrig>A</xOrig><pass><xPass>B</xPass></pass>"
                     "<pass><xPass>C</xPass></pass><xDest>D</xDest></fluxo><ObsCont xCampo=\"a&amp;b\">"
                     "<xTexto>T1</xTexto></ObsCont><ObsCont><xTexto>T2</xTexto></ObsCont>"
                     "<ObsFisco xCampo=\"F\"><xTexto>T3</xTexto></ObsFisco><xObs>FIM</xObs></compl>"));
  EXPECT_EQ(cte.compl_.xCaracAd, "AD");
  EXPECT_EQ(cte.compl_.xObs, "FIM");
  EXPECT_EQ(cte.compl_.fluxo.xOrig, "A");
  EXPECT_EQ(cte.compl_.fluxo.xDest, "D");
  ASSERT_EQ(cte.compl_.fluxo.pass.Count(), 2);
  EXPECT_EQ(cte.compl_.fluxo.pass.Items(1)->xPass, "C");
  ASSERT_EQ(cte.compl_.ObsCont.Count(), 2);
  // Entities are decoded in attributes as well as in element text.
  EXPECT_EQ(cte.compl_.ObsCont.Items(0)->xCampo, "a&b");
  EXPECT_EQ(cte.compl_.ObsCont.Items(0)->xTexto, "T1");
  // The second ObsCont has no xCampo. It must stay empty and not take over the first one's a&b.
  EXPECT_TRUE(cte.compl_.ObsCont.Items(1)->xCampo.empty());
  ASSERT_EQ(cte.compl_.ObsFisco.Count(), 1);
  EXPECT_EQ(cte.compl_.ObsFisco.Items(0)->xCampo, "F");
}

// The CDATA wrapper is removed when present and not required, so both spellings give the same
// text.
TEST(CTeR, QrCodeSemCData) {
  for (const char* texto : {"<![CDATA[abc]]>", "abc"}) {
    SCOPED_TRACE(texto);
    TCTe cte;
    Ler(cte, Documento(std::string("<infCTeSupl><qrCodCTe>") + texto + "</qrCodCTe></infCTeSupl>"));
    EXPECT_EQ(cte.infCTeSupl.qrCodCTe, "abc");
  }
}

TEST(CTeR, AssinaturaDasPrimeirasOcorrencias) {
  TCTe cte;
  // Signature, and the stray elements around it, are appended after the end of the document, so
  // they are found in the text as a whole. The decoy URI before the signature must be passed over,
  // and of the two digests the first, D1, wins.
  Ler(cte, Documento("") + "<x URI=\"#antes\"/><Signature><SignedInfo><Reference URI=\"#CTe1\"><DigestValue>D1"
                           "</DigestValue></Reference></SignedInfo><SignatureValue>S1</SignatureValue>"
                           "<X509Certificate>C1</X509Certificate></Signature><DigestValue>D2</DigestValue>");
  EXPECT_EQ(cte.Signature.URI, "#CTe1");
  EXPECT_EQ(cte.Signature.DigestValue, "D1");
  EXPECT_EQ(cte.Signature.SignatureValue, "S1");
  EXPECT_EQ(cte.Signature.X509Certificate, "C1");
}

// infFisco stands beside infProt, not inside it, yet its message fields land in the same procCTe
// record.
TEST(CTeR, ProtocoloDentroDoInfProt) {
  TCTe cte;
  Ler(cte, Documento("") + "<protCTe versao=\"3.00\"><infProt><tpAmb>2</tpAmb><verAplic>SP</verAplic>"
                           "<chCTe>35</chCTe><dhRecbto>2019-06-10T08:00:01-03:00</dhRecbto><nProt>135</nProt>"
                           "<digVal>DV</digVal><cStat>100</cStat><xMotivo>Autorizado</xMotivo></infProt>"
                           "<infFisco><cMsg>7</cMsg><xMsg>MSG</xMsg></infFisco></protCTe>");
  EXPECT_EQ(cte.procCTe.tpAmb, TVozuTipoAmbiente::taHomologacao);
  EXPECT_EQ(cte.procCTe.verAplic, "SP");
  // As with dhEmi, the -03:00 is ignored and the local time is kept.
  EXPECT_DOUBLE_EQ(cte.procCTe.dhRecbto, EncodeDate(2019, 6, 10) + EncodeTime(8, 0, 1, 0));
  EXPECT_EQ(cte.procCTe.nProt, "135");
  EXPECT_EQ(cte.procCTe.cStat, 100);
  EXPECT_EQ(cte.procCTe.xMotivo, "Autorizado");
  EXPECT_EQ(cte.procCTe.cMsg, 7);
  EXPECT_EQ(cte.procCTe.xMsg, "MSG");
}

// The same three groups are stored differently by version: 4.00 fills the list with all of them,
// while 3.00 leaves the list empty and keeps the first, A, in the single field. Code that uses the
// complemented keys must therefore look in the place that fits the version.
TEST(CTeR, ComplementadoPorVersao) {
  const std::string tres = "<infCteComp><chCTe>A</chCTe></infCteComp><infCteComp><chCTe>B</chCTe></infCteComp>"
                           "<infCteComp><chCTe>C</chCTe></infCteComp>";
  {
    TCTe cte;
    Ler(cte, Documento(tres, "4.00"));
    ASSERT_EQ(cte.infCteCompLista.Count(), 3);
    EXPECT_EQ(cte.infCteCompLista.Items(2)->chCTe, "C");
    EXPECT_TRUE(cte.infCteComp.chCTe.empty());
  }
  {
    TCTe cte;
    Ler(cte, Documento(tres, "3.00"));
    EXPECT_EQ(cte.infCteCompLista.Count(), 0);
    EXPECT_EQ(cte.infCteComp.chCTe, "A");
  }
  TCTe cte;
  // Under 2.00 the key is read from a tag called chave, but it ends up in the same chCTe field.
  Ler(cte, Documento("<infCteComp><chave>K</chave></infCteComp>", "2.00", "<mod>57</mod>"));
  EXPECT_EQ(cte.infCteComp.chCTe, "K");
}

TEST(CTeR, AnulacaoLeitoresERespTecnico) {
  TCTe cte;
  // An old reader entry that must be gone afterwards: with it kept, the count below would be 3.
  cte.autXML.New()->CNPJCPF = "VELHO";
  Ler(cte, Documento("<infCteAnu><chCte>K</chCte><dEmi>2020-01-02</dEmi></infCteAnu><autXML><CNPJ>1</CNPJ>"
                     "</autXML><autXML><CPF>2</CPF></autXML><infRespTec><CNPJ>9</CNPJ><xContato>Z</xContato>"
                     "<email>z@z</email><fone>11</fone><idCSRT>01</idCSRT><hashCSRT>H</hashCSRT></infRespTec>"));
  EXPECT_EQ(cte.infCteAnu.chCte, "K");
  EXPECT_DOUBLE_EQ(cte.infCteAnu.dEmi, EncodeDate(2020, 1, 2));
  ASSERT_EQ(cte.autXML.Count(), 2);
  EXPECT_EQ(cte.autXML.Items(1)->CNPJCPF, "2");
  EXPECT_EQ(cte.infRespTec.xContato, "Z");
  // Held as an integer, so 01 becomes 1 and the leading zero has to be restored on output.
  EXPECT_EQ(cte.infRespTec.idCSRT, 1);
  EXPECT_EQ(cte.infRespTec.hashCSRT, "H");
}

// Both mod 64 and tpCTe 4 are set here; the table of kinds above shows origem being read for tpCTe
// 4 under mod 57 too.
TEST(CTeR, GTVe) {
  TCTe cte;
  Ler(cte, Documento("<origem><xLgr>R1</xLgr><cMun>1</cMun><UF>SP</UF></origem><destino><xMun>D</xMun></destino>"
                     "<detGTV><qCarga>1.2345</qCarga><infEspecie><tpEspecie>2</tpEspecie><vEspecie>10.50"
                     "</vEspecie><tpNumerario>1</tpNumerario><xMoedaEstr>USD</xMoedaEstr></infEspecie>"
                     "<infVeiculo><placa>ABC1234</placa><UF>SP</UF><RNTRC>12345678</RNTRC></infVeiculo>"
                     "</detGTV>",
                     "4.00", "<mod>64</mod><tpCTe>4</tpCTe>"));
  EXPECT_EQ(cte.origem.xLgr, "R1");
  EXPECT_EQ(cte.origem.UF, "SP");
  EXPECT_EQ(cte.destino.xMun, "D");
  // The quantity keeps four decimals; rounding it to two like a money amount would give 1.23 and
  // fail.
  EXPECT_DOUBLE_EQ(cte.detGTV.qCarga, 1.2345);
  ASSERT_EQ(cte.detGTV.infEspecie.Count(), 1);
  EXPECT_EQ(cte.detGTV.infEspecie.Items(0)->tpEspecie, TEspecie::teCheque);
  EXPECT_DOUBLE_EQ(cte.detGTV.infEspecie.Items(0)->vEspecie, 10.5);
  EXPECT_EQ(cte.detGTV.infEspecie.Items(0)->xMoedaEstr, "USD");
  ASSERT_EQ(cte.detGTV.infVeiculo.Count(), 1);
  EXPECT_EQ(cte.detGTV.infVeiculo.Items(0)->RNTRC, "12345678");
}

// Field names match in any letter case, group names do not: cnpj fills CNPJ, but Rem is not taken
// for rem, so OUTRO never replaces ANTES.
TEST(CTeR, CaixaDoCampoNaoImportaADoGrupoSim) {
  TCTe cte;
  cte.rem.xNome = "ANTES";
  Ler(cte, Documento("<emit><cnpj>123</cnpj></emit><Rem><xNome>OUTRO</xNome></Rem>"));
  EXPECT_EQ(cte.emit.CNPJ, "123");
  EXPECT_EQ(cte.rem.xNome, "ANTES");  // a missing group leaves its fields
}

// The ICMS00 group sits directly under imp, without the ICMS group around it. A search by prefix
// would accept it and report a situation.
TEST(CTeR, NomeDeGrupoNaoCasaComNomeMaisLongo) {
  TCTe cte;
  Ler(cte, Documento("<imp><ICMS00><CST>00</CST></ICMS00></imp>"));
  // "ICMS" does not find "ICMS00", so no situation is read.
  EXPECT_EQ(cte.imp.ICMS.CST, TCSTIcms::cstVazio);
}

// ---- bad input ----

struct CasoRuim {
  const char* nome;
  std::string xml;
  const char* mensagem;  // exact text, or nullptr: only that it fails
};

// Each row must end in an exception. Missing frame data and unknown unit codes have a fixed text
// that is compared exactly; for the remaining rows the failure alone counts. An Id without digits,
// like an empty or non-numeric versao, is reported with the same text as a missing attribute.
TEST(CTeR, EntradasRuinsEncerramALeitura) {
  const CasoRuim casos[] = {
      {"sem_id", "<CTe><infCte versao=\"3.00\"></infCte></CTe>", "Não encontrei o atributo: Id"},
      {"id_sem_digitos", "<CTe><infCte Id=\"CTe\" versao=\"3.00\"></infCte></CTe>", "Não encontrei o atributo: Id"},
      {"sem_versao", std::string("<CTe><infCte Id=\"") + teste::kId + "\"></infCte></CTe>",
       "Não encontrei o atributo: versao"},
      {"versao_vazia", std::string("<CTe><infCte Id=\"") + teste::kId + "\" versao=\"\"></infCte></CTe>",
       "Não encontrei o atributo: versao"},
      {"versao_nao_numero", std::string("<CTe><infCte Id=\"") + teste::kId + "\" versao=\"x\"></infCte></CTe>",
       "Não encontrei o atributo: versao"},
      {"cct_vazio", std::string("<CTe><infCte Id=\"") + teste::kId + "\" versao=\"3.00\"><ide><cCT></cCT>"
                    "<CFOP>1</CFOP></ide></infCte></CTe>", nullptr},
      {"cfop_nao_inteiro", std::string("<CTe><infCte Id=\"") + teste::kId + "\" versao=\"3.00\"><ide><cCT>1</cCT>"
                           "<CFOP>53a</CFOP></ide></infCte></CTe>", nullptr},
      {"dhemi_malformada", Documento("", "3.00", "<mod>57</mod><dhEmi>2017-13-40T99:00:00</dhEmi>"), nullptr},
      {"comhora_sem_hprog", Documento("<compl><Entrega><comHora><tpHor>1</tpHor></comHora></Entrega></compl>"),
       nullptr},
      {"hini_malformada",
       Documento("<compl><Entrega><noInter><hIni>25h</hIni><hFim>10:00:00</hFim></noInter></Entrega></compl>"),
       nullptr},
      {"cunid_vazio", Documento("<infCTeNorm><infCarga><infQ><tpMed>P</tpMed></infQ></infCarga></infCTeNorm>"),
       nullptr},
      {"cunid_nao_numero",
       Documento("<infCTeNorm><infCarga><infQ><cUnid>KG</cUnid></infQ></infCarga></infCTeNorm>"), nullptr},
      {"cunid_fora_da_tabela",
       Documento("<infCTeNorm><infCarga><infQ><cUnid>07</cUnid></infQ></infCarga></infCTeNorm>"),
       "Valor string inválido para TUnidMed: 07"},
      {"cunid_negativo",
       Documento("<infCTeNorm><infCarga><infQ><cUnid>-1</cUnid></infQ></infCarga></infCTeNorm>"),
       "Valor string inválido para TUnidMed: -1"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nome);
    TCTe cte;
    TCTeR leitor(cte);
    leitor.Leitor().SetArquivo(c.xml);
    // A plain try block is used because the message has to be inspected. Only the library's
    // Exception is caught; any other type would leave the loop and end the test before the later
    // rows run.
    try {
      leitor.LerXml();
      // Records the failure without throwing, so the remaining rows are still tried.
      ADD_FAILURE() << "sem exceção";
    } catch (const vero::rtl::Exception& e) {
      // The check also keeps a null pointer out of the string comparison below.
      if (c.mensagem) {
        EXPECT_EQ(std::string(e.what()), c.mensagem);
      }
    }
  }
}

// A failed read is not rolled back. The Id is stored first, then the missing versao throws,
// leaving the new Id beside a versao of -1. A caller that catches the exception holds a
// half-filled record.
TEST(CTeR, FalhaDeixaOQueJaFoiLido) {
  TCTe cte;
  TCTeR leitor(cte);
  leitor.Leitor().SetArquivo(std::string("<CTe><infCte Id=\"") + teste::kId + "\"></infCte></CTe>");
  EXPECT_THROW(leitor.LerXml(), vero::rtl::Exception);
  EXPECT_EQ(cte.infCte.Id, teste::kId);
  EXPECT_DOUBLE_EQ(cte.infCte.versao, -1);
}

}  // namespace
}  // namespace vero::documents::cte
