/*
 * Prints a ticket or its event by turning their fields into tagged lines in the printer's buffer,
 * then sending that buffer once. ImprimirDABPE and ImprimirDABPECancelado set fBPe, activate the
 * printer and call the Gerar methods, whose call order is the order on paper. Those methods use
 * fBPe, fPosPrinter and, for events, fEvento without checking them, so the entry points must have
 * set and checked them first. A missing component, printer, ticket or event raises an exception
 * before the first block is written.
 */
#include "documents/bpe/dabpe/ZazoZUzERUDaREZUVU.h"

#include <algorithm>
#include <vector>

#include "documents/core/dfe/ChaveAcesso.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/runtime/DateTime.h"
#include "foundation/runtime/Exceptions.h"
#include "foundation/text/VozuUtilBase.h"
#include "foundation/text/VozuUtilStrings.h"
#include "foundation/validation/FormatarDocumento.h"

namespace vero::documents::bpe::dabpe {

using vero::devices::TVozuPosDirecao;
using vero::foundation::FormatFloatBr;
using vero::foundation::IntToStrZero;
using vero::foundation::PadSpace;
using vero::foundation::QuebraLinhas;

namespace {

const std::string CRLF = "\r\n";
constexpr TVozuPosDirecao cDirecao = TVozuPosDirecao::dirEsquerdaParaDireita;

// Copies the text between matches and puts para in place of each match. The search goes on in the
// source text after the match, so a para that contains de is not replaced again.
std::string TrocarTudo(const std::string& texto, const std::string& de, const std::string& para) {
  // An empty de would match at every position without moving pos, and the loop would not end.
  if (de.empty()) return texto;
  std::string out;
  std::size_t pos = 0;
  for (;;) {
    const std::size_t achou = texto.find(de, pos);
    if (achou == std::string::npos) break;
    out.append(texto, pos, achou - pos);
    out += para;
    pos = achou + de.size();
  }
  out.append(texto, pos, std::string::npos);
  return out;
}

// As many entries as a string list gets from the text: a final break adds
// no line.
int ContarLinhas(const std::string& texto) {
  // "a\r\nb\r\n" gives 2: the break after a has text behind it and counts, the one after b ends
  // the text and does not.
  if (texto.empty()) return 0;
  int linhas = 1;
  std::size_t pos = 0;
  for (;;) {
    const std::size_t achou = texto.find_first_of("\r\n", pos);
    if (achou == std::string::npos) break;
    // CR followed by LF is skipped as one break; a lone CR or LF is a break too.
    pos = achou + ((texto[achou] == '\r' && achou + 1 < texto.size() && texto[achou + 1] == '\n') ? 2 : 1);
    if (pos < texto.size()) ++linhas;
  }
  return linhas;
}

std::string DataHora(vero::rtl::TDateTime v) { return vero::rtl::DateTimeToStr(v); }
std::string Valor(Currency v) { return FormatFloatBr(v.ToDouble()); }
// Pads to the width with no separator, for single texts and for columns placed next to each other.
std::string Ajustar(const std::string& texto, int largura) { return PadSpace(texto, largura, "", ' ', true); }
// Passes | as the separator, so callers write a label and its value as one text, such as "Troco
// R$|5,00".
std::string Espalhar(const std::string& texto, int largura) { return PadSpace(texto, largura, "|", ' ', true); }

}  // namespace

TZazoZUzERUDaREZUVU::TZazoZUzERUDaREZUVU(vero::rtl::TComponent* AOwner) : TDedoVAdDABPEClass(AOwner) {}

// Setting the same printer again changes nothing; a new one replaces the old one's free
// notification, so this object listens to one printer at a time.
void TZazoZUzERUDaREZUVU::SetPosPrinter(vero::devices::TVozuPosPrinter* AValue) {
  if (AValue == fPosPrinter) return;
  if (fPosPrinter != nullptr) RemoveFreeNotification(fPosPrinter);
  fPosPrinter = AValue;
  if (AValue != nullptr) FreeNotification(AValue);
}

void TZazoZUzERUDaREZUVU::Notification(vero::rtl::TComponent* AComponent, vero::rtl::TOperation Operation) {
  // The base drops its component link first; the printer link below is separate and is dropped
  // only when the printer itself is removed.
  TDedoVAdDABPEClass::Notification(AComponent, Operation);
  if (Operation == vero::rtl::TOperation::opRemove && fPosPrinter != nullptr &&
      AComponent == static_cast<vero::rtl::TComponent*>(fPosPrinter))
    fPosPrinter = nullptr;
}

const TBPe& TZazoZUzERUDaREZUVU::EscolherBilhete(const TBPe* ABPe) const {
  // The component gives the addresses and the event, so it is needed also
  // when the ticket is passed.
  if (Componente() == nullptr) throw vero::rtl::Exception("Componente DedoVAd não atribuído");
  // A passed ticket wins over the component's list, which may then be empty. The result refers to
  // the caller's or the component's own object, and the entry points keep its address in fBPe, so
  // that object must outlive any use of BPeImpresso.
  if (ABPe != nullptr) return *ABPe;
  if (Componente()->QuantidadeBilhetes() == 0)
    throw vero::rtl::Exception("XML do BPe não informado, obrigatório para o modelo ESCPOS");
  return Componente()->BilheteBPe(0);
}

// Must run before C, N or Add, which go through fPosPrinter without a check.
void TZazoZUzERUDaREZUVU::AtivarPosPrinter() {
  if (fPosPrinter == nullptr) throw vero::rtl::Exception("Componente PosPrinter não associado");
  fPosPrinter->Ativar();
}

// Width of the lines printed in condensed font, the ones opened with <c>; N gives the width for
// those in normal font.
int TZazoZUzERUDaREZUVU::C() const { return fPosPrinter->ColunasFonteCondensada(); }
int TZazoZUzERUDaREZUVU::N() const { return fPosPrinter->ColunasFonteNormal(); }
void TZazoZUzERUDaREZUVU::Add(const std::string& ALinha) { fPosPrinter->Buffer().Add(ALinha); }

// ---- entry points ----

void TZazoZUzERUDaREZUVU::ImprimirDABPE(const TBPe* ABPe) {
  // A missing printer is reported here before a missing component or ticket.
  AtivarPosPrinter();
  fBPe = &EscolherBilhete(ABPe);
  GerarAgencia();
  GerarEmitente();
  GerarTitulo();
  GerarViagem();
  GerarValores();
  GerarPagamentos();
  GerarConsulta();
  GerarPassageiro();
  GerarIdentificacao();
  GerarQRCode(false);
  GerarTributos();
  GerarInformacoes();
  GerarRodape();
  // The number of copies applies to the whole buffer, so the blocks are generated only once.
  fPosPrinter->Imprimir("", false, true, true, NumCopias());
}

// Cancellations and other events share one layout, because the type and description are read from
// the event itself.
void TZazoZUzERUDaREZUVU::ImprimirEVENTO(const TBPe* ABPe) { ImprimirDABPECancelado(ABPe); }

void TZazoZUzERUDaREZUVU::ImprimirDABPECancelado(const TBPe* ABPe) {
  fBPe = &EscolherBilhete(ABPe);
  // The event comes from the component even when the ticket is passed by the caller.
  fEvento = Componente()->EventoBPeImpressao();
  if (fEvento == nullptr) throw vero::rtl::Exception("Arquivo de Evento não informado!");
  AtivarPosPrinter();
  // GerarEvento and GerarDetalhesEvento take item 0 directly and rely on this check.
  if (fEvento->Evento.Count() == 0) throw vero::rtl::Exception("Nenhum evento na lista de eventos para imprimir");
  GerarEmitente();
  GerarEvento();
  GerarPassageiro();
  GerarDetalhesEvento();
  GerarQRCode(true);
  GerarRodape();
  // An event is printed in one copy, whatever NumCopias says.
  fPosPrinter->Imprimir("", false, true, true, 1);
}

// ---- ticket blocks ----

void TZazoZUzERUDaREZUVU::Avisos(char AFill) {
  // The two warnings are independent, and a ticket can carry both. Called from the title and again
  // after the identification, so they appear twice on the paper.
  if (fBPe->ide.tpAmb == TVozuTipoAmbiente::taHomologacao)
    Add("</ce><c><n>EMITIDA EM AMBIENTE DE HOMOLOGAÇÃO - SEM VALOR FISCAL</n>");
  // Holds only until there is a protocol: a contingency ticket that was authorised later prints
  // without this warning.
  if (fBPe->ide.tpEmis != TTipoEmissao::teNormal && fBPe->procBPe.nProt.empty()) {
    Add("</c></ce><e><n>EMITIDA EM CONTINGÊNCIA</n></e>");
    Add("<c><n>" + vero::foundation::PadCenter("Pendente de autorização", C(), AFill) + "</n>");
  }
}

void TZazoZUzERUDaREZUVU::GerarAgencia() {
  const TAgencia& ag = fBPe->agencia;
  // Without an agency name the whole block is left out, its closing rule included.
  if (vero::rtl::Trim(ag.xNome).empty()) return;
  const TenderComp& e = ag.enderAgencia;
  Add("</ce><c>" + vero::foundation::FormatarCNPJ(ag.CNPJ) + " <n>" + ag.xNome + "</n>");
  Add("<c>" + QuebraLinhas(vero::rtl::Trim(e.xLgr) + ", " + vero::rtl::Trim(e.nro) + "  " + vero::rtl::Trim(e.xCpl) + "  " + vero::rtl::Trim(e.xBairro) +
                               " " + vero::rtl::Trim(e.xMun) + "-" + vero::rtl::Trim(e.UF),
                           C()));
  Add("</linha_simples>");
}

void TZazoZUzERUDaREZUVU::GerarEmitente() {
  const TEmit& emit = fBPe->emit;
  const TenderEmit& e = emit.enderEmit;
  // The trade name needs both the option and a value that is not blank.
  const bool fantasia = !vero::rtl::Trim(emit.xFant).empty() && ImprimeNomeFantasia;
  const std::string ie = vero::foundation::FormatarIE(emit.IE, e.UF);
  // The side logo needs page mode. When the printer lists <mp> among its unsupported tags, the
  // centred layout below is used even with the option on.
  if (ImprimeLogoLateral && fPosPrinter->TagsNaoSuportadas().IndexOf("<mp>") < 0) {
    // The text gets half the condensed columns, cut to a whole number: 57 columns give 28.
    const int h = static_cast<int>(C() * 0.5);
    std::string t = "<c>";
    if (fantasia) t += QuebraLinhas("<n>" + emit.xFant + " </n>", h);
    t += QuebraLinhas("<n>" + emit.xNome + "</n>" + " CNPJ:" + vero::foundation::FormatarCNPJ(emit.CNPJ) + " IE:" + ie,
                      h) +
         CRLF;
    // Each optional part brings its own separator, so a missing number, complement or district
    // leaves no stray comma or double space.
    std::string b = vero::rtl::Trim(e.xLgr);
    if (!vero::rtl::Trim(e.nro).empty()) b += ", " + vero::rtl::Trim(e.nro);
    b += " ";
    if (!vero::rtl::Trim(e.xCpl).empty()) b += vero::rtl::Trim(e.xCpl) + " ";
    if (!vero::rtl::Trim(e.xBairro).empty()) b += vero::rtl::Trim(e.xBairro) + " ";
    b += vero::rtl::Trim(e.xMun) + "-" + vero::rtl::Trim(e.UF) + " ";
    if (!vero::rtl::Trim(e.fone).empty()) b += "<n>" + vero::foundation::FormatarFone(vero::rtl::Trim(e.fone)) + "</n>";
    t += QuebraLinhas(vero::rtl::Trim(b), h);
    // Both regions share one height, taken from the lines of the finished text but at least 250: a
    // text needing 180 still gets 250, one needing 320 gets 320. So t must be complete before this
    // line.
    const int a = std::max(fPosPrinter->AlturaDeLinhas(ContarLinhas(t)), 250);
    // The first region holds the logo and the second the text. The second starts at 270, the
    // extent given to the first, which puts them side by side.
    Add("</zera><mp>" + fPosPrinter->ConfigurarRegiaoModoPagina(0, 0, a, 270, cDirecao) + "</logo>");
    Add(fPosPrinter->ConfigurarRegiaoModoPagina(270, 0, a, 325, cDirecao) + t + "</mp>");
    // The page-mode block already holds name, documents, address and phone, so the centred lines
    // must not follow.
    return;
  }
  Add("</zera></ce></logo>");
  if (fantasia) Add("</ce><c><n>" + emit.xFant + "</n>");
  Add("</ce><c>" + emit.xNome);
  Add("</ce><c>" + vero::foundation::FormatarCNPJ(emit.CNPJ) + " I.E.: " + ie);
  Add("<c>" + QuebraLinhas(vero::rtl::Trim(e.xLgr) + ", " + vero::rtl::Trim(e.nro) + "  " + vero::rtl::Trim(e.xCpl) + "  " + vero::rtl::Trim(e.xBairro) +
                               " " + vero::rtl::Trim(e.xMun) + "-" + vero::rtl::Trim(e.UF),
                           C()));
  if (!e.fone.empty()) Add("</ce></fn><c>Fone: <n>" + vero::foundation::FormatarFone(e.fone) + "</n>");
}

void TZazoZUzERUDaREZUVU::GerarTitulo() {
  Add(" ");
  Add("</ce><c><n>" + QuebraLinhas("Documento Auxiliar do Bilhete de Passagem Eletrônico", C()) + "</n>");
  Avisos('=');
  Add("</linha_simples>");
}

void TZazoZUzERUDaREZUVU::GerarViagem() {
  const TInfPassagem& p = fBPe->infPassagem;
  for (int i = 0; i < fBPe->infViagem.Count(); ++i) {
    const TInfViagemCollectionItem& v = *fBPe->infViagem.Items(i);
    Add("</ae><c>" + Ajustar("Origem : <n>" + p.xLocOrig + " (" + fBPe->ide.UFIni + ")</n>", 64));
    Add("</ae><c>" + Ajustar("Destino: <n>" + p.xLocDest + " (" + fBPe->ide.UFFim + ")</n>", 64));
    // Marks the second and later trips as connections.
    if (i > 0) Add("</ce><c>-- CONEXÃO --");
    Add(" ");
    Add("</fn>" + Espalhar("Data: <n>" + vero::rtl::DateToStr(p.dhEmb) + "|Horário: <n>" +
                               vero::rtl::TimeToStr(p.dhEmb) + "</n>",
                           N()));
    Add(" ");
    // A seat number of 0 or less is printed as a blank.
    const std::string poltrona = v.poltrona > 0 ? std::to_string(v.poltrona) : " ";
    Add("</fn>" + Espalhar("Poltrona: <n>" + poltrona + "|Plataforma: <n>" + v.plataforma + "</n>", N()));
    Add(" ");
    // Two columns of 32 make up the same 64 used for the single-column lines, and labels and
    // values use equal widths so that they stay aligned.
    Add("</ce><c>" + Ajustar("Prefixo:", 32) + Ajustar("Tipo:", 32));
    Add("</ce><c><n>" + Ajustar(v.prefixo, 32) + Ajustar(TipoServicoBPeToDescStr(v.tpServ), 32) + "</n>");
    Add("</ce><c>" + Ajustar("Linha:", 64));
    Add("</ce><c><n>" + Ajustar(v.xPercurso, 64) + "</n>");
  }
  Add("</linha_simples>");
}

void TZazoZUzERUDaREZUVU::GerarValores() {
  const TinfValorBPe& val = fBPe->infValorBPe;
  // The total is summed from the components printed above it rather than read from the ticket.
  // Components of 100 and 20 with a discount of 10 print a total of 120 and 110 to pay.
  Currency total;
  for (int i = 0; i < val.Comp.Count(); ++i) {
    const TCompCollectionItem& c = *val.Comp.Items(i);
    total += c.vComp;
    Add("</fn>" + Espalhar(TipoComponenteBPeToDescStr(c.tpComp) + "|" + Valor(c.vComp), N()));
  }
  Add("</fn>" + Espalhar("Valor Total R$|" + Valor(total), N()));
  // Only the discount line depends on the amount being positive; the subtraction below is done in
  // any case.
  if (val.vDesconto.ToDouble() > 0) Add("</fn>" + Espalhar("Desconto R$|" + Valor(val.vDesconto), N()));
  Add("</fn>" + Espalhar("Valor a Pagar R$|" + Valor(total - val.vDesconto), N()));
}

void TZazoZUzERUDaREZUVU::GerarPagamentos() {
  Add(" ");
  Add("</fn>" + Espalhar("FORMA DE PAGAMENTO | VALOR PAGO R$", N()));
  for (int i = 0; i < fBPe->pag.Count(); ++i) {
    const TpagCollectionItem& p = *fBPe->pag.Items(i);
    Add("</fn>" + Espalhar(FormaPagamentoBPeToDescStr(p.tPag) + "|" + Valor(p.vPag), N()));
  }
  // Change is read from the ticket's values, not worked out from the payments listed above.
  if (fBPe->infValorBPe.vTroco.ToDouble() > 0)
    Add("</fn>" + Espalhar("Troco R$|" + Valor(fBPe->infValorBPe.vTroco), N()));
}

void TZazoZUzERUDaREZUVU::GerarConsulta() {
  Add(" ");
  Add("</ce><c><n>Consulte pela Chave de Acesso em</n>");
  Add("</ce><c>" + Componente()->ObterURLConsulta(fBPe->ide.cUF, fBPe->ide.tpAmb));
  // The key is taken out of the ticket's Id and then formatted for reading.
  Add("</ce><c>" + FormatarChaveAcesso(ExtrairChaveAcesso(fBPe->infBPe.Id)));
}

void TZazoZUzERUDaREZUVU::GerarPassageiro() {
  const TInfPassageiro& p = fBPe->infPassagem.infPassageiro;
  Add(" ");
  if (p.xNome.empty()) {
    Add("<c>PASSAGEIRO NÃO IDENTIFICADO");
    // Leaving here also skips the discount type, which is printed only for a named passenger.
    return;
  }
  // The companion's name follows the passenger's; when it is blank, nothing but the space after
  // the tag remains.
  Add(QuebraLinhas("</ce><c><n>PASSAGEIRO - " + TipoDocumentoBPeToDescStr(p.tpDoc) + " " + p.nDoc + " - " + p.xNome +
                       "</n> " + vero::rtl::Trim(fBPe->comp.xNome),
                   C()));
  if (fBPe->infValorBPe.tpDesconto != TTipoDesconto::tdNenhum)
    Add("</ce><c>TIPO DE DESCONTO: " + TipoDescontoBPeToDescStr(fBPe->infValorBPe.tpDesconto));
}

void TZazoZUzERUDaREZUVU::GerarIdentificacao() {
  const std::string nProt = vero::rtl::Trim(fBPe->procBPe.nProt);
  Add(" ");
  std::string via;
  // Which copy this is gets printed only while the ticket has no protocol.
  if (nProt.empty()) via = ViaConsumidor ? "|Via Passageiro" : "|Via Empresa";
  const std::string s = "BP-e nº " + IntToStrZero(fBPe->ide.nBP, 9) + " Série " + IntToStrZero(fBPe->ide.serie, 3) +
                        " " + DataHora(fBPe->ide.dhEmi) + via + "</n>";
  // QuebraLinhas receives | as its break character; any that remain in the wrapped text become
  // spaces, so the mark itself is not printed.
  Add("</ce><c><n>" + TrocarTudo(QuebraLinhas(s, C(), '|'), "|", " "));
  Add(" ");
  // The protocol line is left out only for an offline ticket without a protocol. Other emission
  // types print the label even when the number is empty.
  if (fBPe->ide.tpEmis != TTipoEmissao::teOffLine || !fBPe->procBPe.nProt.empty()) {
    // One entry: the authorisation date follows the number on its line.
    std::string protocolo = "<c><n>Protocolo de Autorização:</n> " + nProt;
    // A zero date means no receipt time was read, so the date part is left off.
    if (fBPe->procBPe.dhRecbto != 0)
      protocolo += "<c><n>Data de Autorização</n> " + DataHora(fBPe->procBPe.dhRecbto) + "</fn>";
    Add(protocolo);
  }
  Avisos('=');
}

void TZazoZUzERUDaREZUVU::GerarQRCode(bool AEvento) {
  if (AEvento) {
    Add("</fn></linha_simples>");
    Add("</ce>Consulta via leitor de QR Code");
  }
  // The QR text stored in the ticket is used as it stands; the component builds one only when it
  // is blank.
  const std::string q = vero::rtl::Trim(fBPe->infBPeSupl.qrCodBPe).empty() ? Componente()->ObterURLQRCode(*fBPe)
                                                                   : fBPe->infBPeSupl.qrCodBPe;
  // Error level 0 applies to this code only: the second tag puts the configured level back for
  // whatever is printed next.
  Add("<qrcode_error>0</qrcode_error><qrcode>" + q + "</qrcode><qrcode_error>" +
      std::to_string(fPosPrinter->ConfigQRCode().ErrorLevel()) + "</qrcode_error>");
  // The event layout does not call GerarIdentificacao, so the ticket's protocol is printed here
  // instead.
  if (AEvento) {
    Add("<c>Protocolo de Autorização");
    Add("<c>" + vero::rtl::Trim(fBPe->procBPe.nProt) + " " +
        (fBPe->procBPe.dhRecbto != 0 ? DataHora(fBPe->procBPe.dhRecbto) : std::string()) + "</fn>");
    Add("</linha_simples>");
  }
}

void TZazoZUzERUDaREZUVU::GerarTributos() {
  // Without a positive tax total the line is left out.
  if (fBPe->imp.vTotTrib.ToDouble() <= 0) return;
  Add("<c>" + QuebraLinhas("Tributos Totais Incidentes(Lei Federal 12.741/12): R$ " + Valor(fBPe->imp.vTotTrib), C()));
}

void TZazoZUzERUDaREZUVU::GerarInformacoes() {
  const std::string quebra = ObterQuebraDeLinha();
  // The tax authority's text comes before the issuer's, and a blank one adds no line. With | as
  // the configured break, "A|B" is printed on two lines.
  for (const std::string* texto : {&fBPe->infAdic.infAdFisco, &fBPe->infAdic.infCpl})
    if (!vero::rtl::Trim(*texto).empty()) Add("<c>" + TrocarTudo(*texto, quebra, CRLF));
}

void TZazoZUzERUDaREZUVU::GerarRodape() {
  if (!Sistema().empty()) Add("</ce><c>" + Sistema());
  if (!Site().empty()) Add("</ce><c>" + Site());
  Add("</pular_linhas>");
  // A printer that does not cut gets a second paper feed in place of the cut.
  Add(fPosPrinter->CortaPapel() ? "</corte_total>" : "</pular_linhas>");
}

// ---- event blocks ----

void TZazoZUzERUDaREZUVU::GerarEvento() {
  // Only the first event of the list is printed. The request part gives what was asked, the return
  // part the authority's answer.
  const TInfEventoCollectionItem& ev = *fEvento->Evento.Items(0);
  const TInfEvento& inf = ev.InfEvento;
  const TRetInfEvento& ret = ev.RetInfEvento;
  // Pads the labels to 11 so the values line up: "Evento:" has 7 characters and gets 4 spaces.
  auto rotulo = [](const char* texto) { return vero::foundation::PadRight(texto, 11); };
  Add("</fn></ce><n>Bilhete de Passagem Eletrônico</n>");
  Add("Número: " + IntToStrZero(fBPe->ide.nBP, 9) + " Série: " + IntToStrZero(fBPe->ide.serie, 3));
  Add("Emissão: " + DataHora(fBPe->ide.dhEmi) + "</n>");
  Add(" ");
  Add("<c>CHAVE ACESSO");
  Add(FormatarChaveAcesso(ExtrairChaveAcesso(fBPe->infBPe.Id)));
  Add("</linha_simples>");
  Add("</fn><n>EVENTO</n>");
  Add("</fn></ae>" + rotulo("Evento:") + inf.TipoEvento());
  Add(rotulo("Descrição:") + inf.DescricaoEvento());
  Add(rotulo("Orgão:") + std::to_string(inf.GetcOrgao()));
  // The environment comes from the answer, not the ticket, and any value other than production
  // prints the no-fiscal-value text.
  Add(rotulo("Ambiente:") +
      (ret.tpAmb == TVozuTipoAmbiente::taProducao ? "PRODUCAO" : "HOMOLOGAÇÃO - SEM VALOR FISCAL"));
  Add(rotulo("Emissão:") + DataHora(inf.dhEvento));
  Add(rotulo("Sequencia:") + std::to_string(inf.nSeqEvento));
  Add(rotulo("Status:") + ret.xMotivo);
  Add(rotulo("Protocolo:") + ret.nProt);
  Add(rotulo("Registro:") + DataHora(ret.dhRegEvento));
  Add("</linha_simples>");
}

void TZazoZUzERUDaREZUVU::GerarDetalhesEvento() {
  const TDetEvento& det = fEvento->Evento.Items(0)->InfEvento.detEvento;
  auto rotulo = [](const char* texto) { return vero::foundation::PadRight(texto, 25); };
  // The baggage value decides for both lines; a quantity without a value is not printed.
  if (det.vTotBag.ToDouble() > 0) {
    Add("</linha_simples>");
    Add(rotulo("Quatidade de Bagagem..:") + std::to_string(det.qBagagem));
    Add(rotulo("Valor Total da Bagagem:") + Valor(det.vTotBag));
  }
  // Events without a justification get neither the heading nor its rule.
  if (!det.xJust.empty()) {
    Add("</linha_simples>");
    Add("</fn></ce><n>JUSTIFICATIVA</n>");
    Add("</fn></ae>" + det.xJust);
  }
}

}  // namespace vero::documents::bpe::dabpe
