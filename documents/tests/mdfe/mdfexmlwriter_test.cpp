// The MDF-e writer's choices, one case a row: a change to the filled
// road manifest of layout 3.00, the texts the written XML must and must
// not hold, and an alert that must be among the writer's alerts.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "documents/core/dfe/ChaveAcesso.h"
#include "documents/core/dfe/TabelaIBGE.h"
#include "documents/core/dfe/ValidadoresDFe.h"
#include "foundation/base/VozuException.h"
#include "documents/mdfe/MDFeClass.h"
#include "documents/mdfe/MDFeXmlWriter.h"
#include "documents/tests/mdfe/MDFeDeTeste.h"
#include "foundation/runtime/SysUtils.h"

namespace vero::documents::mdfe {
namespace {

using namespace testes;

// Checks what the MDF-e writer puts in, leaves out and alerts about, mostly by searching the
// written XML for pieces of text. Casos supplies rows whose montar changes both the filled model
// and the writer before GerarXml runs; the writer is built first, so it must read the model at
// generation time. Later tests cover what a row cannot express: a registered city table, exact
// alert counts, a randomly drawn key, an exception and a repeated group too large to match by
// text. Breaking a size or count limit raises an alert but does not stop the writing.
struct Caso {
  const char* nome;
  std::function<void(TMDFe&, TMDFeXmlWriter&)> montar;
  std::vector<std::string> tem;
  std::vector<std::string> naoTem;
  // A text one of the alerts holds; empty: none expected by the case.
  std::string alerta;
};

// Changes the version alone. The 3.00 groups filled by Preencher stay in the model, so a 1.00 row
// proves that the writer skips them and not that they were empty.
void V100(TMDFe& m) { m.infMDFe.versao = 1.00; }

// Returns a reference into the model, so a row's edits reach the writer. The list must already
// hold an item, which Preencher provides; the same holds for Pagamento.
TinfMunDescargaCollectionItem& Cidade(TMDFe& m) { return *m.infDoc.infMunDescarga.Items(0); }
TinfPagCollectionItem& Pagamento(TMDFe& m) { return *m.rodo.infANTT.infPag.Items(0); }

// Rows append the limit to this text, as in "infTermCarreg() - " plus kMaximo plus "5". The search
// is for a substring, so the limit closes the expected text.
const std::string kMaximo = "Número de ocorrências maior que o máximo permitido - Máximo ";

// Builds the table on each call. Every row starts from its own fresh model, so rows can be added
// or reordered without touching the others. An empty tem or naoTem list checks nothing on that
// side.
std::vector<Caso> Casos() {
  return {
      // frame and ide
      {"sem protocolo a raiz e MDFe", [](TMDFe&, TMDFeXmlWriter&) {}, {"<MDFe xmlns="}, {"mdfeProc", "protMDFe"}, ""},
      {"QR curto demais pelo CDATA",
       [](TMDFe& m, TMDFeXmlWriter&) { m.infMDFeSupl.qrCodMDFe = std::string(37, 'q'); },
       {"<infMDFeSupl><qrCodMDFe><![CDATA[" + std::string(37, 'q') + "]]></qrCodMDFe></infMDFeSupl>"},
       {},
       "qrCodMDFe(Texto do QR-Code para consulta) - Tamanho menor que o mínimo permitido"},
      {"so DigestValue nao basta para a assinatura",
       [](TMDFe& m, TMDFeXmlWriter&) {
         // DigestValue keeps its filled value here. With the signature value and the certificate
         // gone, the writer must still drop the whole Signature group.
         m.signature.SignatureValue.clear();
         m.signature.X509Certificate.clear();
       },
       {},
       {"<Signature"},
       ""},
      {"esqueleto para nao assinada",
       [](TMDFe& m, TMDFeXmlWriter& w) {
         // An empty signature plus this option gives a skeleton: the Reference points to the
         // manifest's Id and DigestValue is empty. The Id is MDFe and the 44-digit key, where 58
         // is the model, 000000123 the number, 12345678 the cMDF and the last 1 the check digit.
         m.signature = TSignature();
         w.Opcoes().GerarTagAssinatura = TVozuTagAssinatura::taSomenteParaNaoAssinada;
       },
       {"<Reference URI=\"#MDFe35240111222333000181580010000001231123456781\">", "<DigestValue></DigestValue>"},
       {},
       ""},
      {"tpTransp ttNenhum fica de fora",
       [](TMDFe& m, TMDFeXmlWriter&) { m.ide.tpTransp = TTransportadorMDFe::ttNenhum; }, {"<tpEmit>1</tpEmit><mod>"}, {"tpTransp"}, ""},
      {"1.00 nunca tem tpTransp", [](TMDFe& m, TMDFeXmlWriter&) { V100(m); },
       {"<dhEmi>2024-01-15T10:30:00</dhEmi>", "<dhIniViagem>2024-01-15T12:00:00</dhIniViagem>", "versaoModal=\"1.00\""},
       {"tpTransp", "indCanalVerde"}, ""},
      {"versao desconhecida escreve como 1.00 mas com seus indicadores",
       [](TMDFe& m, TMDFeXmlWriter&) {
         // Rail data is used because its wagon weights show the mix. Version 4.00 gets the 1.00
         // forms, such as dates without an offset and no tpTransp, yet keeps indCanalVerde and
         // pesoBC, which are dropped for 1.00 itself.
         Ferroviario(m);
         m.infMDFe.versao = 4.00;
       },
       {"<infMDFe Id=\"MDFe35240111222333000181580010000001231123456781\" versao=\"4.00\">",
        "<dhEmi>2024-01-15T10:30:00</dhEmi>", "<indCanalVerde>1</indCanalVerde>", "versaoModal=\"1.00\"",
        "<vag><pesoBC>12.500</pesoBC>"},
       {"tpTransp", "<seg>"}, ""},
      {"dhIniViagem zero fica de fora", [](TMDFe& m, TMDFeXmlWriter&) { m.ide.dhIniViagem = 0; }, {}, {"dhIniViagem"}, ""},
      {"51 municipios de carregamento",
       [](TMDFe& m, TMDFeXmlWriter&) {
         // Fifty cities on top of the one from Preencher make 51, one above the limit of 50.
         for (int i = 0; i < 50; ++i) {
           auto* c = m.ide.infMunCarrega.New();
           c->cMunCarrega = 3550308;
           c->xMunCarrega = "SAO PAULO";
         }
       },
       {},
       {},
       "infMunCarrega() - " + kMaximo + "50"},
      {"EXTERIOR nao se procura",
       [](TMDFe& m, TMDFeXmlWriter& w) {
         // Normalising is switched on, yet the name EXTERIOR must bypass the city lookup. The code
         // stays 0, is written as seven zeros and still raises the invalid-content alert.
         m.emit.enderEmit.cMun = 0;
         m.emit.enderEmit.xMun = "EXTERIOR";
         w.Opcoes().NormatizarMunicipios = true;
       },
       {"<cMun>0000000</cMun><xMun>EXTERIOR</xMun>"}, {}, "cMun(Código IBGE do município) - Conteúdo inválido"},
      {"numero de um digito completado",
       [](TMDFe& m, TMDFeXmlWriter& w) {
         // A number is padded with zeros to three digits, so 7 becomes 007. The next row shows
         // that text such as S/N passes through the same option unchanged.
         m.emit.enderEmit.nro = "7";
         w.Opcoes().AjustarTagNro = true;
       },
       {"<nro>007</nro>"}, {}, ""},
      {"S/N fica como esta",
       [](TMDFe& m, TMDFeXmlWriter& w) {
         m.emit.enderEmit.nro = "S/N";
         w.Opcoes().AjustarTagNro = true;
       },
       {"<nro>S/N</nro>"}, {}, ""},
      {"modal fora da lista deixa infModal vazio",
       [](TMDFe& m, TMDFeXmlWriter&) { m.ide.modal = static_cast<TModalMDFe>(7); },
       {"<infModal versaoModal=\"3.00\"></infModal>"}, {"<rodo>"}, ""},
      {"UF de inicio invalida", [](TMDFe& m, TMDFeXmlWriter&) { m.ide.UFIni = "XX"; }, {"<UFIni>XX</UFIni>"}, {},
       "ID:#018/UFIni(Sigla da UF) - Conteúdo inválido"},
      // rodo
      {"1.00 poe RNTRC e vales sob rodo",
       [](TMDFe& m, TMDFeXmlWriter&) {
         // In 1.00 the registration comes from rodo itself, reduced to its digits: 12.345.678
         // becomes 12345678. The payer here has 11 digits but stays under CNPJPg, with a size
         // alert, since this layout does not switch to CPFPg as the 3.00 rows do.
         V100(m);
         m.rodo.RNTRC = "12.345.678";
         auto* d = m.rodo.valePed.disp.New();
         d->CNPJForn = "11222333000181";
         d->CNPJPg = "12345678909";
       },
       {"<rodo><RNTRC>12345678</RNTRC><veicTracao>",
        "<valePed><disp><CNPJForn>11222333000181</CNPJForn><CNPJPg>12345678909</CNPJPg></disp></valePed><codAgPorto>"},
       {"infANTT", "lacRodo", "vValePed"},
       "CNPJPg(CNPJ do responsável pelo pagamento do Vale-Pedágio) - Tamanho menor que o mínimo permitido"},
      {"3.00 sem dados da ANTT nao tem infANTT nem vales",
       [](TMDFe& m, TMDFeXmlWriter&) {
         // Each part of the ANTT group is emptied, because any one left filled could be enough for
         // infANTT to be written.
         TinfANTT& a = m.rodo.infANTT;
         a.RNTRC.clear();
         a.infCIOT.Clear();
         a.valePed.disp.Clear();
         a.valePed.categCombVeic = TcategCombVeic::tcNenhum;
         a.infContratante.Clear();
         a.infPag.Clear();
         // These are the fields the 1.00 layout reads. Filling them proves that 3.00 does not fall
         // back on them when its own group is empty.
         m.rodo.RNTRC = "12345678";
         m.rodo.valePed.disp.New()->CNPJForn = "11222333000181";
       },
       {"<rodo><veicTracao>"}, {"infANTT", "valePed", "<RNTRC>12345678</RNTRC><veicTracao>"}, ""},
      {"pagador de 13 caracteres vai como CPFPg",
       [](TMDFe& m, TMDFeXmlWriter&) { m.rodo.infANTT.valePed.disp.Items(0)->CNPJPg = "1234567890123"; },
       {"<CPFPg>1234567890123</CPFPg>"}, {"CNPJPg"}, "CPFPg(CNPJ do responsável pelo pagamento do Vale-Pedágio) - Tamanho maior"},
      {"pagador de 14 digitos vai como CNPJPg",
       [](TMDFe& m, TMDFeXmlWriter&) { m.rodo.infANTT.valePed.disp.Items(0)->CNPJPg = "11222333000181"; },
       {"<CNPJPg>11222333000181</CNPJPg>"}, {"CPFPg"}, ""},
      {"a vista nao escreve parcelas",
       [](TMDFe& m, TMDFeXmlWriter&) { Pagamento(m).indPag = TIndPag::ipVista; }, {"<indPag>0</indPag>"}, {"infPrazo"}, ""},
      {"PIX tem a vez sobre o banco",
       [](TMDFe& m, TMDFeXmlWriter&) {
         // PIX, bank and institution are all filled at once, and only PIX may be written. With the
         // next two rows this fixes the order: PIX first, then CNPJIPEF, then codBanco with
         // codAgencia.
         Pagamento(m).infBanc.codBanco = "001";
         Pagamento(m).infBanc.CNPJIPEF = "11222333000181";
       },
       {"<infBanc><PIX>mdfe@exemplo.com.br</PIX></infBanc>"}, {"codBanco", "CNPJIPEF"}, ""},
      {"sem PIX vai a instituicao",
       [](TMDFe& m, TMDFeXmlWriter&) {
         // With PIX removed, the institution wins over a bank code that is also filled.
         Pagamento(m).infBanc.PIX.clear();
         Pagamento(m).infBanc.codBanco = "001";
         Pagamento(m).infBanc.CNPJIPEF = "11222333000181";
       },
       {"<infBanc><CNPJIPEF>11222333000181</CNPJIPEF></infBanc>"}, {"codBanco"}, ""},
      {"sem PIX nem instituicao vao banco e agencia",
       [](TMDFe& m, TMDFeXmlWriter&) {
         // CNPJIPEF is not set, so the last choice applies and bank and branch are written
         // together.
         Pagamento(m).infBanc.PIX.clear();
         Pagamento(m).infBanc.codBanco = "001";
         Pagamento(m).infBanc.codAgencia = "1234";
       },
       {"<infBanc><codBanco>001</codBanco><codAgencia>1234</codAgencia></infBanc>"}, {}, ""},
      {"estrangeiro no lugar do CNPJ",
       [](TMDFe& m, TMDFeXmlWriter&) { m.rodo.infANTT.infContratante.Items(0)->idEstrangeiro = "EXT123"; },
       {"<xNome>CONTRATANTE LTDA</xNome><idEstrangeiro>EXT123</idEstrangeiro><infContrato>"}, {}, ""},
      {"IE do proprietario pelos digitos",
       [](TMDFe& m, TMDFeXmlWriter&) { m.rodo.veicTracao.prop.IE = "123.456.789"; }, {"<IE>123456789</IE>"}, {}, ""},
      {"IE vazia do proprietario sem alerta",
       [](TMDFe& m, TMDFeXmlWriter&) { m.rodo.veicTracao.prop.IE.clear(); }, {"<IE></IE><UF>SP</UF><tpProp>"}, {}, ""},
      {"quatro reboques",
       [](TMDFe& m, TMDFeXmlWriter&) {
         // Three more trailers make four against a limit of 3. The plates run from XYZ0000 to
         // XYZ0002, and finding the last one shows that the extra trailer is written, not cut.
         for (int i = 0; i < 3; ++i) {
           auto* r = m.rodo.veicReboque.New();
           r->placa = "XYZ000" + std::to_string(i);
           r->tara = 1;
           r->capKG = 1;
         }
       },
       {"<placa>XYZ0002</placa>"}, {}, "veicReboque() - " + kMaximo + "3"},
      {"indicadores por padrao ficam de fora",
       [](TMDFe& m, TMDFeXmlWriter&) {
         // These default values mean the elements are left out, not written as 0. The expected
         // text therefore runs from vContrato straight to indPag, and from vAdiant straight to
         // infPrazo.
         Pagamento(m).indAltoDesemp = TIndicador::tiNao;
         Pagamento(m).indAntecipaAdiant = TIndicador::tiNao;
         Pagamento(m).tpAntecip = TtpAntecip::taNenhum;
       },
       {"<vContrato>900.00</vContrato><indPag>1</indPag><vAdiant>100.00</vAdiant><infPrazo>"},
       {"indAltoDesemp", "indAntecipaAdiant", "tpAntecip"}, ""},
      {"contrato sem valor global fica de fora",
       [](TMDFe& m, TMDFeXmlWriter&) { m.rodo.infANTT.infContratante.Items(0)->infContrato.vContratoGlobal = 0; }, {},
       {"infContrato"}, ""},
      // other modals
      {"aquaviario 1.00 tem CNPJAgeNav e nao irin",
       [](TMDFe& m, TMDFeXmlWriter&) {
         // The setup is shared with the 3.00 row below; only the version decides between
         // CNPJAgeNav and irin as the first element of aquav.
         Aquaviario(m);
         V100(m);
       },
       {"<aquav><CNPJAgeNav>11222333000181</CNPJAgeNav><tpEmb>", "<infEmbComb><cEmbComb>B1</cEmbComb></infEmbComb>"},
       {"irin", "prtTrans", "tpNav", "xBalsa", "infUnidTranspVazia"}, ""},
      {"aquaviario 3.00 tem irin e tpNav do primeiro valor",
       [](TMDFe& m, TMDFeXmlWriter&) {
         Aquaviario(m);
         // tnInterior is written as 0. A writer that took 0 for "not set" would lose this value,
         // and the row guards against that.
         m.aquav.tpNav = TTipoNavegacao::tnInterior;
       },
       {"<aquav><irin>IRIN1</irin>", "<tpNav>0</tpNav>"}, {"CNPJAgeNav"}, ""},
      {"seis terminais de carregamento",
       [](TMDFe& m, TMDFeXmlWriter&) {
         Aquaviario(m);
         // Five terminals added to the one from Aquaviario make six, one over the limit of 5.
         for (int i = 0; i < 5; ++i) {
           auto* t = m.aquav.infTermCarreg.New();
           t->cTermCarreg = "T";
           t->xTermCarreg = "T";
         }
       },
       {}, {}, "infTermCarreg() - " + kMaximo + "5"},
      {"ferroviario sem dhTrem",
       [](TMDFe& m, TMDFeXmlWriter&) {
         Ferroviario(m);
         // A zero date means no date: xOri must follow xPref directly, with no empty dhTrem
         // between them.
         m.ferrov.dhTrem = 0;
       },
       {"<trem><xPref>PREF123456</xPref><xOri>"}, {"dhTrem"}, ""},
      {"vagao em 3.00 com pesos de tres decimais",
       [](TMDFe& m, TMDFeXmlWriter&) {
         Ferroviario(m);
         // The two zeros are treated differently: nSeq is left out at 0, while nVag is written as
         // 0. The weights keep three decimals, so 12.5 comes out as 12.500.
         m.ferrov.vag.Items(0)->nSeq = 0;
         m.ferrov.vag.Items(0)->nVag = 0;
       },
       {"<dhTrem>2024-01-15T08:00:00-03:00</dhTrem>",
        "<vag><pesoBC>12.500</pesoBC><pesoR>12.000</pesoR><tpVag>HFE</tpVag><serie>ABC</serie><nVag>0</nVag><TU>60.000</TU></vag>"},
       {"nSeq"}, ""},
      {"vagao em 1.00 sem pesos",
       [](TMDFe& m, TMDFeXmlWriter&) {
         // The same wagon in 1.00 starts at serie, without weights or type, and the train's date
         // loses its -03:00 offset.
         Ferroviario(m);
         V100(m);
       },
       {"<dhTrem>2024-01-15T08:00:00</dhTrem>", "<vag><serie>ABC</serie>"}, {"pesoBC", "pesoR", "tpVag"}, ""},
      {"voo de quatro caracteres",
       [](TMDFe& m, TMDFeXmlWriter&) {
         Aereo(m);
         // Four characters are one case of a value that is too short: it is written as given, and
         // only the alert tells of it. The zero dVoo is left out.
         m.aereo.nVoo = "1234";
         m.aereo.dVoo = 0;
       },
       {"<nVoo>1234</nVoo>"}, {"dVoo"}, "nVoo(Número do Vôo) - Tamanho menor que o mínimo permitido"},
      // documents
      {"carregamento posterior deixa so o municipio",
       [](TMDFe& m, TMDFeXmlWriter&) { m.ide.indCarregaPosterior = TIndicador::tiSim; },
       {"<indCarregaPosterior>1</indCarregaPosterior>",
        "<infMunDescarga><cMunDescarga>3304557</cMunDescarga><xMunDescarga>RIO DE JANEIRO</xMunDescarga></infMunDescarga>"},
       {"infCTe"}, ""},
      {"transportadora ignora as NF-e",
       [](TMDFe& m, TMDFeXmlWriter&) { Cidade(m).infNFe.New()->chNFe = ChaveDe(55, 9); }, {"<infCTe>"}, {"<infNFe>"}, ""},
      {"chave com pontos e digito errado",
       [](TMDFe& m, TMDFeXmlWriter&) {
         // The check digit is moved to the next one, with 9 going round to 0, so the key must
         // fail. The inserted ". " tests that only digits are written. The expected text holds the
         // first 43 digits and stops before the check digit: 57 is the model and 000000001 the
         // document number.
         std::string chave = ChaveDe(57, 1);
         chave.back() = chave.back() == '9' ? '0' : static_cast<char>(chave.back() + 1);
         Cidade(m).infCTe.Items(0)->chCTe = chave.substr(0, 20) + ". " + chave.substr(20);
       },
       {"<chCTe>3524011122233300018157001000000001110203040"}, {}, "chCTe(Chave de acesso do CT-e referenciado) - Conteúdo inválido"},
      {"chave vazia",
       [](TMDFe& m, TMDFeXmlWriter&) { Cidade(m).infCTe.Items(0)->chCTe.clear(); }, {"<chCTe></chCTe>"}, {},
       "chCTe(Chave de acesso do CT-e referenciado) - Nenhum valor informado"},
      {"entrega parcial no rodoviario nao se escreve",
       [](TMDFe& m, TMDFeXmlWriter&) { Cidade(m).infCTe.Items(0)->infEntregaParcial.qtdTotal = 5; }, {},
       {"infEntregaParcial"}, ""},
      {"prestacao parcial nao fica de fora",
       [](TMDFe& m, TMDFeXmlWriter&) { Cidade(m).infCTe.Items(0)->indPrestacaoParcial = TIndicadorEx::tieNao; }, {},
       {"indPrestacaoParcial"}, ""},
      {"documentos em 1.00 sem os grupos de 3.00",
       [](TMDFe& m, TMDFeXmlWriter&) {
         // Only the number and the date of the old-style document are set, so serie, subser and
         // vCarga show how the writer fills in the rest: 0, 0 and 0.00.
         V100(m);
         auto* ct = Cidade(m).infCT.New();
         ct->nCT = "55";
         ct->dEmi = EncodeDate(2024, 1, 10);
       },
       {"<infCT><nCT>55</nCT><serie>0</serie><subser>0</subser><dEmi>2024-01-10</dEmi><vCarga>0.00</vCarga></infCT>"},
       {"indReentrega", "peri", "indPrestacaoParcial", "infNFePrestParcial", "<seg>", "prodPred", "infRespTec"}, ""},
      {"unidade de carga sem rateio escreve zero",
       [](TMDFe& m, TMDFeXmlWriter&) {
         // Both shares are zeroed. The cargo unit still writes 0.00, and since the transport unit
         // closes right after it, no zero of its own may stand between the two closing tags.
         auto* u = Cidade(m).infCTe.Items(0)->infUnidTransp.Items(0);
         u->qtdRat = 0;
         u->infUnidCarga.Items(0)->qtdRat = 0;
       },
       {"<qtdRat>0.00</qtdRat></infUnidCarga></infUnidTransp>"}, {}, ""},
      // insurance, product, totals, closing
      {"seguro do emitente so com respSeg",
       [](TMDFe& m, TMDFeXmlWriter&) { m.seg.Items(0)->respSeg = TRspSegMDFe::rsEmitente; },
       {"<infResp><respSeg>1</respSeg></infResp>"}, {}, ""},
      {"carga propria sem CNPJ da seguradora nao tem infSeg",
       [](TMDFe& m, TMDFeXmlWriter&) {
         // Whether infSeg is written depends on both the issuer type and the insurer's CNPJ. Own
         // cargo without a CNPJ drops it; the next row keeps the carrier type and infSeg stays,
         // starting at xSeg.
         m.ide.tpEmit = TTpEmitenteMDFe::teTranspCargaPropria;
         m.seg.Items(0)->CNPJ.clear();
       },
       {}, {"infSeg"}, ""},
      {"transportadora sem CNPJ da seguradora tem infSeg",
       [](TMDFe& m, TMDFeXmlWriter&) { m.seg.Items(0)->CNPJ.clear(); }, {"<infSeg><xSeg>SEGURADORA</xSeg>"}, {}, ""},
      {"produto sem locais nao tem infLotacao",
       [](TMDFe& m, TMDFeXmlWriter&) {
         // Both places have to be empty for infLotacao to disappear. The row after this empties
         // only the unloading one, and then the group stays with an empty infLocalDescarrega.
         m.prodPred.infLocalCarrega = TinfLocal();
         m.prodPred.infLocalDescarrega = TinfLocal();
       },
       {"<NCM>84713012</NCM></prodPred>"}, {"infLotacao"}, ""},
      {"descarregamento vazio escreve o elemento vazio",
       [](TMDFe& m, TMDFeXmlWriter&) { m.prodPred.infLocalDescarrega = TinfLocal(); },
       {"<infLocalCarrega><CEP>01001000</CEP></infLocalCarrega><infLocalDescarrega></infLocalDescarrega>"}, {}, ""},
      {"totais zerados nao escrevem contagens",
       [](TMDFe& m, TMDFeXmlWriter&) { m.tot.qCTe = 0; }, {"<tot><vCarga>5000.00</vCarga>"}, {"qCTe"}, ""},
      {"infCpl so de espacos nao tem infAdic",
       [](TMDFe& m, TMDFeXmlWriter&) { m.infAdic.infCpl = "   "; }, {}, {"infAdic"}, ""},
      {"sem IdCSRT nao ha hash",
       [](TMDFe&, TMDFeXmlWriter& w) { w.IdCSRT = 0; }, {"<fone>1133334444</fone></infRespTec>"}, {"idCSRT", "hashCSRT"}, ""},
      {"onze autorizados",
       [](TMDFe& m, TMDFeXmlWriter&) {
         // Ten more on top of the one from Preencher make eleven against a limit of 10.
         for (int i = 0; i < 10; ++i) m.autXML.New()->CNPJCPF = "11222333000181";
       },
       {}, {}, "autXML() - " + kMaximo + "10"},
  };
}

TEST(MDFeXmlWriter, CadaEscolhaDoLeiaute) {
  FusoDoEstado fuso;
  for (const Caso& c : Casos()) {
    SCOPED_TRACE(c.nome);
    TMDFe m;
    Preencher(m);
    TMDFeXmlWriter w(m);
    // Set before montar so that a row can override it: the row without a hash puts IdCSRT back to
    // 0.
    w.IdCSRT = 1;
    w.CSRT = "G8063VRTNDMO886SFNK5LDUDEI24XJ22YIPO";
    c.montar(m, w);
    ASSERT_TRUE(w.GerarXml());
    const std::string xml = w.Document().SaveToXml();
    // A failed search does not stop the row; each missing or unwanted text is reported along with
    // the full XML.
    for (const std::string& t : c.tem) EXPECT_NE(xml.find(t), std::string::npos) << t << "\n" << xml;
    for (const std::string& t : c.naoTem) EXPECT_EQ(xml.find(t), std::string::npos) << t << "\n" << xml;
    // An empty alerta skips the check altogether, so a row without one says nothing about alerts
    // the writer may have raised.
    if (!c.alerta.empty()) {
      EXPECT_NE(Alertas(w).find(c.alerta), std::string::npos) << c.alerta << "\n" << Alertas(w);
    }
  }
}

// A city table with one city; it refuses an empty name as the real one.
class TabelaDeTeste : public ITabelaIBGE {
 public:
  // Only stored and handed back; the searches below work from fixed data and read no file.
  std::string CacheArquivo() const override { return cache_; }
  void SetCacheArquivo(const std::string& a) override { cache_ = a; }
  // Replaces the result of the last search. Callers get the number of matches, 0 or 1 here, and
  // read the city itself from Cidades.
  int BuscarPorCodigo(int codigo) override {
    cidades_.clear();
    if (codigo == 3509502) cidades_.push_back({35, "SP", 3509502, "CAMPINAS", 794.6});
    return static_cast<int>(cidades_.size());
  }
  // The match is exact, accents and capitals included, and the third argument is ignored. An empty
  // name throws before the list is cleared, so the earlier result survives the failure.
  int BuscarPorNome(const std::string& cidade, const std::string& uf, bool) override {
    if (cidade.empty()) throw vero::foundation::EVozuException("Nome do Município deve ser informado");
    cidades_.clear();
    if (cidade == "CAMPINAS" && uf == "SP") cidades_.push_back({35, "SP", 3509502, "CAMPINAS", 794.6});
    return static_cast<int>(cidades_.size());
  }
  // The reference is to the live list, so the next search changes what it shows.
  const std::vector<TCidadeIBGE>& Cidades() const override { return cidades_; }
  // -1 stands for a State the table does not know; SP is the only one it does.
  int UFToCodUF(const std::string& uf) override { return uf == "SP" ? 35 : -1; }

 private:
  std::string cache_;
  std::vector<TCidadeIBGE> cidades_;
};

TEST(MDFeXmlWriter, MunicipioDoEmitentePelaTabelaQuandoPedido) {
  // The factory is registered for the whole program, not for one writer, so it has to be in place
  // before the first GerarXml and removed at the end.
  RegistrarFabricaTabelaIBGE([] { return std::make_unique<TabelaDeTeste>(); });
  // The first row finds the code by name, the second the name and State by code. The first and
  // last differ only in normatizar, which shows that without the option a missing code stays 0.
  const struct {
    const char* UF;
    const char* xMun;
    int cMun;
    bool normatizar;
    const char* esperado;
  } casos[] = {
      {"SP", "CAMPINAS", 0, true, "<cMun>3509502</cMun><xMun>CAMPINAS</xMun><CEP>01001000</CEP><UF>SP</UF>"},
      {"", "", 3509502, true, "<cMun>3509502</cMun><xMun>CAMPINAS</xMun><CEP>01001000</CEP><UF>SP</UF>"},
      // No name to look for: the code stays 0, and the writer goes on.
      {"SP", "", 0, true, "<cMun>0000000</cMun><xMun></xMun>"},
      {"SP", "CAMPINAS", 0, false, "<cMun>0000000</cMun><xMun>CAMPINAS</xMun>"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(std::string(c.xMun) + std::to_string(c.cMun));
    TMDFe m;
    Preencher(m);
    m.emit.enderEmit.UF = c.UF;
    m.emit.enderEmit.xMun = c.xMun;
    m.emit.enderEmit.cMun = c.cMun;
    TMDFeXmlWriter w(m);
    w.Opcoes().NormatizarMunicipios = c.normatizar;
    w.GerarXml();
    // cMun, xMun and, where present, CEP and UF are searched as one piece, so their order counts
    // as well as their values.
    EXPECT_NE(w.Document().SaveToXml().find(c.esperado), std::string::npos) << w.Document().SaveToXml();
    // The model keeps its own values.
    EXPECT_EQ(m.emit.enderEmit.cMun, c.cMun);
    EXPECT_EQ(m.emit.enderEmit.xMun, c.xMun);
  }
  // Clears the registration, so tests that run later in the same program do not get this one-city
  // table.
  RegistrarFabricaTabelaIBGE(nullptr);
}

// The registrations are judged only when asked: the issuer's for the
// State of cUF, an owner's for its own State.
TEST(MDFeXmlWriter, InscricoesConferidasSoQuandoPedido) {
  // The two prefixes differ in the field number, #26 for the issuer and #15 for the owner. That is
  // how a row tells which of the two registrations was refused.
  const std::string kIE = "ID:#26/IE(Inscrição Estadual) - ";
  const std::string kIEProp = "ID:#15/IE(Inscrição Estadual) - Conteúdo inválido";
  // The first row has two bad registrations and expects silence because validar is off. The next
  // two accept the same number with and without dots, and ISENTO for an owner. The last two break
  // one side at a time.
  const struct {
    bool validar;
    const char* ieEmit;
    const char* ieProp;
    std::vector<std::string> alertas;
  } casos[] = {
      {false, "111.222.333.444", "123", {}},
      {true, "110.042.490.114", "110042490114", {}},
      {true, "110.042.490.114", "ISENTO", {}},
      {true, "111.222.333.444", "110042490114", {kIE + "Conteúdo inválido"}},
      {true, "110042490114", "123456", {kIEProp}},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(std::string(c.ieEmit) + " " + c.ieProp);
    TMDFe m;
    Preencher(m);
    m.emit.IE = c.ieEmit;
    m.rodo.veicTracao.prop.IE = c.ieProp;
    TMDFeXmlWriter w(m);
    w.Opcoes().ValidarInscricoes = c.validar;
    w.IdCSRT = 1;
    w.CSRT = "G8063VRTNDMO886SFNK5LDUDEI24XJ22YIPO";
    w.GerarXml();
    const std::string alertas = Alertas(w);
    // The exact count matters: the text search alone would not notice an extra alert, such as one
    // for the side that is correct.
    EXPECT_EQ(w.ListaDeAlertas().Count(), static_cast<int>(c.alertas.size())) << alertas;
    for (const std::string& a : c.alertas) EXPECT_NE(alertas.find(a), std::string::npos) << a << "\n" << alertas;
  }
  // An empty issuer IE: the size alert of the field and the one of the check.
  TMDFe m;
  Preencher(m);
  m.emit.IE.clear();
  TMDFeXmlWriter w(m);
  w.Opcoes().ValidarInscricoes = true;
  w.IdCSRT = 1;
  w.CSRT = "G8063VRTNDMO886SFNK5LDUDEI24XJ22YIPO";
  w.GerarXml();
  // Both alerts concern the same empty field, so a count of 1 would mean that either the size rule
  // or the registration check kept silent.
  EXPECT_EQ(w.ListaDeAlertas().Count(), 2) << Alertas(w);
  EXPECT_NE(Alertas(w).find(kIE + "Nenhum valor informado"), std::string::npos) << Alertas(w);
}

TEST(MDFeXmlWriter, ChaveComCodigoSorteadoVoltaAoModelo) {
  TMDFe m;
  Preencher(m);
  // Zero asks the writer to draw a code. The result changes from run to run, so the checks below
  // compare the parts of the key with the model and never with a fixed text.
  m.ide.cMDF = 0;
  TMDFeXmlWriter w(m);
  w.GerarXml();
  // Must stop the test on failure, since the lines below cut digits out of the key by position.
  ASSERT_EQ(w.Chave.size(), 44u);
  EXPECT_TRUE(ValidarChaveAcesso(w.Chave));
  EXPECT_NE(m.ide.cMDF, 0);
  EXPECT_EQ(m.infMDFe.Id, "MDFe" + w.Chave);
  // The code takes eight digits from position 35, after State, date, CNPJ, model, series, number
  // and emission type (2+4+14+2+3+9+1). The padding matters for small draws: 4321 has to match
  // 00004321.
  EXPECT_EQ(w.Chave.substr(35, 8), vero::rtl::FormatFloat("00000000", m.ide.cMDF));
  EXPECT_EQ(m.ide.cDV, w.Chave.back() - '0');
  const std::string xml = w.Document().SaveToXml();
  EXPECT_NE(xml.find("<cMDF>" + w.Chave.substr(35, 8) + "</cMDF>"), std::string::npos) << xml;
  // The same model run again keeps the drawn code.
  const std::string chave = w.Chave;
  // The first run stored a nonzero cMDF in the model, so nothing is drawn now and the key must
  // come out the same.
  w.GerarXml();
  EXPECT_EQ(w.Chave, chave);
}

TEST(MDFeXmlWriter, ModeloQueNaoENumeroParaAGeracao) {
  TMDFe m;
  Preencher(m);
  // The model is kept as text but has to be read as a number. A bad one is no matter for an alert:
  // GerarXml throws, and the test leaves the exception type open.
  m.ide.mod = "5X";
  TMDFeXmlWriter w(m);
  EXPECT_ANY_THROW(w.GerarXml());
}

TEST(MDFeXmlWriter, MilEUmMunicipiosDeDescarga) {
  FusoDoEstado fuso;
  TMDFe m;
  Preencher(m);
  // A thousand cities added to the one from Preencher make 1001. They carry no documents, which
  // does not keep the writer from writing them.
  for (int i = 0; i < 1000; ++i) {
    auto* mun = m.infDoc.infMunDescarga.New();
    mun->cMunDescarga = 3304557;
    mun->xMunDescarga = "RIO DE JANEIRO";
  }
  TMDFeXmlWriter w(m);
  w.GerarXml();
  const std::string xml = w.Document().SaveToXml();
  size_t n = 0;
  // Counts opening tags only, as a closing tag has a slash after its first character. Starting
  // again at p + 1 steps past the last match, and 1001 matches show that the list was not cut at
  // the limit of 1000.
  for (size_t p = xml.find("<infMunDescarga>"); p != std::string::npos; p = xml.find("<infMunDescarga>", p + 1)) ++n;
  EXPECT_EQ(n, 1001u);
  EXPECT_NE(Alertas(w).find("ID:#045/infMunDescarga() - " + kMaximo + "1000"), std::string::npos) << Alertas(w);
}

}  // namespace
}  // namespace vero::documents::mdfe
