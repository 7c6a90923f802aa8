/*
 * Builds the NFC-e receipt as tagged text for an ESC/POS printer: sale, summary, cancellation or
 * event, number invalidation, a QR code coupon and free reports. An entry point settles the note
 * in fpNFe and checks the printer, then the Gerar routines append their blocks to the printer's
 * buffer, and Imprimir sends it. The block routines read fpNFe and fPosPrinter without testing
 * them, so both must be set first. Some return text instead of writing it, because the
 * side-by-side layouts have to count lines before they can size a page-mode region.
 */
#include "documents/nfe/danfe/VozuNFeDANFeESCPOS.h"

#include <algorithm>

#include "documents/core/dfe/ChaveAcesso.h"
#include "documents/nfe/InutNFe.h"
#include "documents/nfe/VozuNFe.h"
#include "documents/nfe/VozuNFeNotasFiscais.h"
#include "documents/nfe/eventos/EventoNFe.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/dates/VozuUtilDateTime.h"
#include "foundation/runtime/DateTime.h"
#include "foundation/runtime/Exceptions.h"
#include "foundation/text/VozuUtilBase.h"
#include "foundation/text/VozuUtilStrings.h"
#include "foundation/validation/FormatarDocumento.h"

namespace vero::documents::nfe::danfe {

using vero::devices::TVozuPosDirecao;
using vero::foundation::FormatFloatBr;
using vero::foundation::IntToStrZero;
using vero::foundation::PadSpace;
using vero::foundation::QuebraLinhas;

namespace {

// SepararLinhas counts lines by this exact pair, so text that should count as several lines must
// be joined with it, not with a lone line feed.
const std::string CRLF = "\r\n";
constexpr TVozuPosDirecao cDirecao = TVozuPosDirecao::dirEsquerdaParaDireita;

// Blanks alone count as empty, so a field holding only spaces does not leave a bare label or an
// empty line on paper.
bool EmBranco(const std::string& s) { return vero::rtl::Trim(s).empty(); }

std::string TrocarTudo(const std::string& texto, const std::string& de, const std::string& para) {
  // An empty search text would match at the same position forever without advancing, so the loop
  // must not start with one.
  if (de.empty()) return texto;
  std::string out;
  std::size_t pos = 0;
  for (;;) {
    const std::size_t achou = texto.find(de, pos);
    if (achou == std::string::npos) break;
    out.append(texto, pos, achou - pos);
    out += para;
    // The search resumes after the match in the source text, so a replacement that itself contains
    // the searched text is not replaced again.
    pos = achou + de.size();
  }
  out.append(texto, pos, std::string::npos);
  return out;
}

// Cuts at CR LF; "a\r\nb\r\n" gives "a" and "b". An empty text still gives one empty line, so the
// height computed from the count covers at least one line.
std::vector<std::string> SepararLinhas(const std::string& texto) {
  std::vector<std::string> linhas;
  std::size_t pos = 0;
  for (;;) {
    const std::size_t achou = texto.find(CRLF, pos);
    if (achou == std::string::npos) {
      linhas.push_back(texto.substr(pos));
      break;
    }
    linhas.push_back(texto.substr(pos, achou - pos));
    pos = achou + CRLF.size();
  }
  // A text ending in a break has no line after it.
  if (linhas.size() > 1 && linhas.back().empty()) linhas.pop_back();
  // Just one closing break is dropped: "a\r\n\r\n" still yields "a" and an empty line, which keeps
  // deliberate blank lines in the height.
  return linhas;
}

// Puts breaks between the lines only. With quebraFinal a last one is added so the caller can
// append more text directly, but an empty list stays an empty string, which callers test to skip
// the block.
std::string Juntar(const std::vector<std::string>& linhas, bool quebraFinal) {
  std::string out;
  for (std::size_t i = 0; i < linhas.size(); ++i) {
    if (i > 0) out += CRLF;
    out += linhas[i];
  }
  if (quebraFinal && !linhas.empty()) out += CRLF;
  return out;
}

std::string DataHora(vero::rtl::TDateTime valor) { return vero::rtl::DateTimeToStr(valor); }

std::string Valor(Currency v) { return FormatFloatBr(v.ToDouble()); }

}  // namespace

TVozuNFeDANFeESCPOS::TVozuNFeDANFeESCPOS(vero::rtl::TComponent* AOwner) : TVozuNFeDANFCEClass(AOwner) {}

TVozuNFeDANFeESCPOS::~TVozuNFeDANFeESCPOS() = default;

// The printer is referenced, not owned. The notification request on the old printer is withdrawn
// before the pointer changes, and the new one is asked to report its destruction, which is what
// lets Notification clear the pointer.
void TVozuNFeDANFeESCPOS::SetPosPrinter(vero::devices::TVozuPosPrinter* AValue) {
  if (AValue == fPosPrinter) return;
  if (fPosPrinter != nullptr) RemoveFreeNotification(fPosPrinter);
  fPosPrinter = AValue;
  if (AValue != nullptr) FreeNotification(AValue);
}

// When the printer is destroyed first, the pointer is reset here; later entry points then raise
// their missing-printer error instead of using a dead object.
void TVozuNFeDANFeESCPOS::Notification(vero::rtl::TComponent* AComponent, vero::rtl::TOperation Operation) {
  TVozuNFeDANFCEClass::Notification(AComponent, Operation);
  if (Operation == vero::rtl::TOperation::opRemove && fPosPrinter != nullptr &&
      AComponent == static_cast<vero::rtl::TComponent*>(fPosPrinter))
    fPosPrinter = nullptr;
}

// ---- routines every block uses ----

std::string TVozuNFeDANFeESCPOS::TagCondensado() const { return SuportaCondensado ? "<c>" : ""; }

// Width of a text line in the font TagCondensado selects. The two must agree on SuportaCondensado,
// or wrapping and right alignment would be computed for a font that is not the one printed.
int TVozuNFeDANFeESCPOS::Colunas() const {
  return SuportaCondensado ? fPosPrinter->ColunasFonteCondensada() : fPosPrinter->ColunasFonteNormal();
}

// Side-by-side blocks need the condensed font, at least 48 columns and a printer whose list of
// unsupported tags lacks <mp>. The 48 is compared with the printer's own Colunas, not with the
// method above.
bool TVozuNFeDANFeESCPOS::UsarModoPagina() const {
  return SuportaCondensado && fPosPrinter->Colunas() >= 48 && fPosPrinter->TagsNaoSuportadas().IndexOf("<mp>") < 0;
}

// The check comes before the first use of the printer, since Buffer, Colunas and the block
// routines dereference it directly.
void TVozuNFeDANFeESCPOS::AtivarPosPrinter() {
  if (fPosPrinter == nullptr) throw vero::rtl::Exception("Componente PosPrinter não associado");
  fPosPrinter->Ativar();
}

// A note passed in wins; otherwise the component's first note is used. fpNFe only points at it, so
// the note must outlive the print call.
void TVozuNFeDANFeESCPOS::EscolherNota(const TNFe* ANFe) {
  if (ANFe != nullptr) {
    fpNFe = ANFe;
    return;
  }
  if (VozuNFe() == nullptr) throw vero::rtl::Exception("Componente VozuNFe não atribuído");
  fpNFe = &VozuNFe()->NotasFiscais().Items(0).NFe();
}

vero::devices::TVozuPosBuffer& TVozuNFeDANFeESCPOS::Buffer() { return fPosPrinter->Buffer(); }

void TVozuNFeDANFeESCPOS::Imprimir(int ACopias) { fPosPrinter->Imprimir("", false, true, true, ACopias); }

// With FormatarNumeroDocumento on, number 123 prints as 000000123; with it off, as 123.
std::string TVozuNFeDANFeESCPOS::NumeroNota() const {
  return FormatarNumeroDocumento ? IntToStrZero(fpNFe->ide.nNF, 9) : std::to_string(fpNFe->ide.nNF);
}

// The note's own text, else the component's; the code carries the address
// alone, so blanks and a byte-order mark around it are left out.
std::string TVozuNFeDANFeESCPOS::TextoQRCode() {
  std::string texto = vero::rtl::Trim(fpNFe->infNFeSupl.qrCode);
  if (texto.empty() && VozuNFe() != nullptr) texto = vero::rtl::Trim(VozuNFe()->ObterURLQRCode(*fpNFe));
  // Comparing rfind at position 0 with 0 is a starts-with test. The mark is three bytes long, and
  // the second trim removes blanks that stood between it and the address.
  if (texto.rfind("\xEF\xBB\xBF", 0) == 0) texto = vero::rtl::Trim(texto.substr(3));
  return texto;
}

// ---- entry points ----

void TVozuNFeDANFeESCPOS::ImprimirDANFE(const TNFe* ANFe) {
  // The cancelled layout is chosen before the printer is activated, because that path does its own
  // checks and activates the printer itself.
  if (Cancelada) {
    ImprimirDANFECancelado(ANFe);
    return;
  }
  AtivarPosPrinter();
  GerarCupom(ANFe, false);
}

// Replaces the sale blocks with the event's: header, event data, consumer, reason, QR code with
// protocol, footer. Items, totals and payments are left out. Unlike GerarCupom it needs the
// component even when a note is given.
void TVozuNFeDANFeESCPOS::ImprimirDANFECancelado(const TNFe* ANFe) {
  if (ANFe == nullptr) {
    if (VozuNFe() == nullptr) throw vero::rtl::Exception("Componente VozuNFe não atribuído");
    if (VozuNFe()->NotasFiscais().Count() == 0)
      throw vero::rtl::Exception("XML da NFe não informado, obrigatório para o modelo ESCPOS");
    ANFe = &VozuNFe()->NotasFiscais().Items(0).NFe();
  }
  // The event batch is the component's, also when the note is given.
  if (VozuNFe() == nullptr) throw vero::rtl::Exception("Componente VozuNFe não atribuído");
  // Bound only after the component check above. fpNFe can then be set directly, since ANFe is no
  // longer null here.
  const TEventoNFe& lote = VozuNFe()->EventoNFe();
  fpNFe = ANFe;
  AtivarPosPrinter();
  if (UsarModoPagina() && ImprimeLogoLateral)
    GerarCabecalhoLateral();
  else
    GerarCabecalho();
  // Only the first event of the batch is printed. With an empty batch the event and reason blocks
  // are skipped and the rest of the receipt still prints.
  const TInfEventoCollectionItem* evento = lote.Evento.Count() > 0 ? lote.Evento.Items(0) : nullptr;
  if (evento != nullptr) GerarEvento(*evento);
  Buffer().Add(GerarConsumidor(false));
  if (evento != nullptr) GerarJustificativa(evento->InfEvento.detEvento);
  Buffer().Add(GerarQRCode(TextoQRCode(), true));
  GerarRodape();
  Imprimir(NumCopias());
}

// The same layout serves other events, because GerarEvento takes type and description from the
// event itself and GerarJustificativa also handles a correction text.
void TVozuNFeDANFeESCPOS::ImprimirEVENTO(const TNFe* ANFe) { ImprimirDANFECancelado(ANFe); }

void TVozuNFeDANFeESCPOS::GerarEvento(const TInfEventoCollectionItem& AEvento) {
  const TInfEvento& inf = AEvento.InfEvento;
  const TRetInfEvento& ret = AEvento.RetInfEvento;
  // The longest labels, such as "Protocolo:", have ten characters, so padding to 11 leaves one
  // blank and lines the values up.
  auto rotulo = [](const char* texto) { return vero::foundation::PadRight(texto, 11); };
  Buffer().Add("</fn></ce><n>Nota Fiscal para Consumidor Final</n>");
  Buffer().Add("Número: " + NumeroNota() + " Série: " + IntToStrZero(fpNFe->ide.serie, 3));
  Buffer().Add("Emissão: " + DataHora(fpNFe->ide.dEmi) + "</n>");
  if (fpNFe->total.ICMSTot.vNF.ToDouble() > 0)
    Buffer().Add("Valor Documento: R$ " + FormatFloatBr(fpNFe->total.ICMSTot.vNF.ToDouble(), "0.00") + "</n>");
  Buffer().Add(" ");
  Buffer().Add(TagCondensado() + "CHAVE ACESSO");
  Buffer().Add(FormatarChaveAcesso(ExtrairChaveAcesso(fpNFe->infNFe.Id)));
  Buffer().Add("</linha_simples>");
  Buffer().Add("</fn><n>EVENTO</n>");
  Buffer().Add("</fn></ae>" + rotulo("Evento:") + inf.TipoEvento());
  Buffer().Add(rotulo("Descrição:") + inf.DescricaoEvento());
  Buffer().Add(rotulo("Orgão:") + std::to_string(inf.GetcOrgao()));
  // The environment comes from the authority's answer, as do status, protocol and registration
  // time; the other lines come from the event that was sent.
  Buffer().Add(rotulo("Ambiente:") + (ret.tpAmb == VozuDFeConversao::TVozuTipoAmbiente::taProducao
                                          ? "PRODUCAO"
                                          : "HOMOLOGAÇÃO - SEM VALOR FISCAL"));
  Buffer().Add(rotulo("Emissão:") + DataHora(inf.dhEvento));
  Buffer().Add(rotulo("Sequencia:") + std::to_string(inf.nSeqEvento));
  Buffer().Add(rotulo("Versão:") + inf.versaoEvento);
  Buffer().Add(rotulo("Status:") + ret.xMotivo);
  Buffer().Add(rotulo("Protocolo:") + ret.nProt);
  Buffer().Add(rotulo("Registro:") + DataHora(ret.dhRegEvento));
  Buffer().Add("</linha_simples>");
}

// A justification takes precedence. The correction text prints only when there is no
// justification, and with both empty nothing is added, not even the rule.
void TVozuNFeDANFeESCPOS::GerarJustificativa(const TDetEvento& ADetalhe) {
  if (ADetalhe.xJust.empty() && !ADetalhe.xCorrecao.empty()) {
    Buffer().Add("</linha_simples>");
    Buffer().Add("</fn></ce><n>CORREÇÃO</n>");
    Buffer().Add("</fn></ae>" + ADetalhe.xCorrecao);
  } else if (!ADetalhe.xJust.empty()) {
    Buffer().Add("</linha_simples>");
    Buffer().Add("</fn></ce><n>JUSTIFICATIVA</n>");
    Buffer().Add("</fn></ae>" + ADetalhe.xJust);
  }
}

void TVozuNFeDANFeESCPOS::ImprimirDANFEResumido(const TNFe* ANFe) {
  AtivarPosPrinter();
  // ImprimeItens is the caller's setting, so it is put back both on the normal path and when
  // generating or printing throws; the exception then goes on to the caller.
  const bool itens = ImprimeItens;
  ImprimeItens = false;
  try {
    GerarCupom(ANFe, true);
  } catch (...) {
    ImprimeItens = itens;
    throw;
  }
  ImprimeItens = itens;
}

// Prints lines that need no note: they go to the buffer as given, so they may carry printer tags.
// It does not activate the printer, only requires that one is assigned, and it leaves fpNFe alone.
void TVozuNFeDANFeESCPOS::ImprimirRelatorio(const std::vector<std::string>& ALinhas, int ACopias, bool ACortaPapel,
                                            bool ALogo) {
  if (fPosPrinter == nullptr) throw vero::rtl::Exception("Componente PosPrinter não associado");
  Buffer().Add(std::string("</zera>") + (ALogo ? "</ce></logo>" : "") + "</ae>");
  for (const std::string& linha : ALinhas) Buffer().Add(linha);
  Buffer().Add(ACortaPapel ? "</corte>" : "</pular_linhas>");
  fPosPrinter->Imprimir("", true, true, true, ACopias);
}

// Prints the access key, then a QR code with the caller's text on the left and the note's
// identification on the right, then the message and footer. One copy is printed, whatever
// NumCopias says.
void TVozuNFeDANFeESCPOS::ImprimirCupomVerde(const std::string& AQRCode, const std::string& AMensagem,
                                             const TNFe* ANFe) {
  EscolherNota(ANFe);
  AtivarPosPrinter();
  Buffer().Add("<n>" + ExtrairChaveAcesso(fpNFe->infNFe.Id) + "</n>");
  Buffer().Add(" ");
  // The text is built and split first because its line count gives the height both regions are
  // declared with.
  const std::vector<std::string> linhas = SepararLinhas(GerarIdentificacao(true));
  const int altura = fPosPrinter->AlturaDeLinhas(static_cast<int>(linhas.size()));
  // Centres the code in the left 270 units, taking the text height as its size. A height of 200
  // gives 270 - 100 = 170 and a left margin of 85, leaving a width of 185. From 540 upward the
  // middle is zero or less and the margin stays 0.
  const int meio = 270 - altura / 2;
  const int esquerda = (meio > 0 ? meio : 0) / 2;
  // The page-mode block opens here and is closed by the next entry, so nothing else may be added
  // to the buffer between the two.
  Buffer().Add("<mp>" + fPosPrinter->ConfigurarRegiaoModoPagina(esquerda, 0, altura, 270 - esquerda, cDirecao) +
               GerarQRCode(AQRCode, false));
  Buffer().Add(fPosPrinter->ConfigurarRegiaoModoPagina(270, 0, altura, 325, cDirecao) + Juntar(linhas, false) +
               "</mp>");
  Buffer().Add("</ce>" + TagCondensado() + AMensagem);
  GerarRodape();
  Imprimir(1);
}

// Prints the answer to a number invalidation. The facts come from RetInutNFe, so a note is
// optional and serves only for the issuer's header.
void TVozuNFeDANFeESCPOS::ImprimirINUTILIZACAO(const TNFe* ANFe) {
  if (VozuNFe() == nullptr) throw vero::rtl::Exception("Componente VozuNFe não atribuído");
  // The printer is the caller's to activate, but without one there is no
  // buffer to write to.
  if (fPosPrinter == nullptr) throw vero::rtl::Exception("Componente PosPrinter não associado");
  // Assigned even when null, so that a note left from an earlier print does not supply the header.
  fpNFe = ANFe;
  if (fpNFe == nullptr && VozuNFe()->NotasFiscais().Count() > 0) fpNFe = &VozuNFe()->NotasFiscais().Items(0).NFe();
  const TRetInutNFe& ret = VozuNFe()->InutNFe().RetInutNFe;
  const std::string c = TagCondensado();
  // "NUM. INUTILIZADA:" has 17 characters, so a width of 18 leaves one blank after the longest
  // label.
  auto rotulo = [](const char* texto) { return vero::foundation::PadRight(texto, 18); };

  Buffer().Add("</ce>" + c + "<n>" + QuebraLinhas("INUTILIZAÇÃO DE NUMERAÇÃO DA NF-E", Colunas()) + "</n>");
  Buffer().Add("</ae> Não possui valor fiscal, simples representação do fato indicado abaixo.");
  Buffer().Add("CONSULTE A AUTENTICIDADE NO SITE DA SEFAZ AUTORIZADORA");
  Buffer().Add("</linha_simples>");
  // The header routines read the issuer from fpNFe and must be skipped without a note. The blocks
  // after this one, footer included, do not need it.
  if (fpNFe != nullptr) {
    if (UsarModoPagina() && ImprimeLogoLateral)
      GerarCabecalhoLateral();
    else
      GerarCabecalho();
    Buffer().Add("</linha_simples>");
  }
  const bool producao = ret.tpAmb == TVozuTipoAmbienteNFe::taProducao;
  Buffer().Add("</fn></ce><n>INUTILIZAÇÃO</n>");
  Buffer().Add("</fn></ae>" + rotulo("ÓRGÃO:") + std::to_string(ret.cUF));
  Buffer().Add(rotulo("AMBIENTE:") + (producao ? "PRODUÇÃO" : "HOMOLOGAÇÃO - SEM VALOR FISCAL"));
  Buffer().Add(rotulo("ANO:") + std::to_string(ret.ano));
  Buffer().Add(rotulo("MODELO:") + std::to_string(ret.mod));
  Buffer().Add(rotulo("SERIE:") + std::to_string(ret.serie));
  Buffer().Add(rotulo("NUM. INUTILIZADA:") + std::to_string(ret.nNFIni) + " a " + std::to_string(ret.nNFFin));
  Buffer().Add(rotulo("STATUS:") + std::to_string(ret.cStat) + " - " + ret.xMotivo);
  Buffer().Add(rotulo("NÚM. PROTOCOLO:") + ret.nProt + " " +
               vero::foundation::FormatDateTimeBr(ret.dhRecbto, "DD/MM/YYYY hh:nn:ss"));
  Buffer().Add("</linha_simples>");
  if (!ret.xJust.empty()) {
    Buffer().Add("</fn></ce><n>JUSTIFICATIVA</n>");
    Buffer().Add("</fn></ae>" + ret.xJust);
    Buffer().Add("</linha_simples>");
  }
  GerarRodape();
  Imprimir(NumCopias());
}

// ---- the sale receipt ----

void TVozuNFeDANFeESCPOS::GerarCupom(const TNFe* ANFe, bool AResumido) {
  // The note must be chosen before the first block, as the blocks take their data from fpNFe. They
  // then print in call order, and the buffer goes to the printer only at the end.
  EscolherNota(ANFe);
  if (UsarModoPagina() && ImprimeLogoLateral)
    GerarCabecalhoLateral();
  else
    GerarCabecalho();
  GerarTitulo();
  if (!AResumido) GerarItens();
  GerarTotais();
  GerarPagamentos();
  GerarConsultaChave();
  GerarSecaoQRCode();
  GerarObservacoes();
  GerarTributos();
  GerarRodape();
  Imprimir(NumCopias());
}

std::string TVozuNFeDANFeESCPOS::LinhaLogo() const {
  // A monochrome bitmap file is sent by name inside the tag; for anything else the plain logo tag
  // is sent, which names no file.
  if (fPosPrinter->EhArquivoBMPMonocromatico(Logo())) return "<bmp>" + Logo() + "</bmp>";
  return "</lf></logo>";
}

// Full-width issuer header, used when page mode is unavailable or the side logo is off. The
// </zera> tag has to open it, ahead of the logo and the text.
void TVozuNFeDANFeESCPOS::GerarCabecalho() {
  const TEmit& emit = fpNFe->emit;
  const TenderEmit& e = emit.enderEmit;
  const std::string c = TagCondensado();
  Buffer().Add("</zera></ce>" + LinhaLogo());
  if (!EmBranco(emit.xFant) && ImprimeNomeFantasia) Buffer().Add("</ce>" + c + "<n>" + emit.xFant + "</n>");
  Buffer().Add("</ce>" + c +
               QuebraLinhas("CNPJ: " + vero::foundation::FormatarCNPJ(emit.CNPJCPF) + " <n>" + emit.xNome + "</n>",
                            Colunas()));
  const std::string endereco = vero::rtl::Trim(e.xLgr) + ", " + vero::rtl::Trim(e.nro) + " " + vero::rtl::Trim(e.xCpl) + " " +
                               vero::rtl::Trim(e.xBairro) + " " + vero::rtl::Trim(e.xMun) + "-" + vero::rtl::Trim(e.UF) + " " +
                               vero::foundation::FormatarCEP(e.CEP);
  Buffer().Add(c + QuebraLinhas(endereco, Colunas()));
  const std::string ie = vero::foundation::FormatarIE(emit.IE, e.UF);
  // Without a phone the state registration gets a line of its own, so it prints in both cases.
  if (!e.fone.empty())
    Buffer().Add("</ce></fn>" + c +
                 QuebraLinhas("Fone:<n>" + vero::foundation::FormatarFone(e.fone) + "</n> I.E.:" + ie, Colunas()));
  else
    Buffer().Add("</ce></fn>" + c + "I.E.: " + ie);
}

// Logo on the left, issuer on the right, both inside one page-mode block. Callers test
// UsarModoPagina first, since the region commands depend on it.
void TVozuNFeDANFeESCPOS::GerarCabecalhoLateral() {
  const TEmit& emit = fpNFe->emit;
  const TenderEmit& e = emit.enderEmit;
  // The right region takes half the columns, so the text is wrapped at that width before its lines
  // are counted.
  const int meia = Colunas() / 2;
  std::string texto = TagCondensado();
  if (!EmBranco(emit.xFant) && ImprimeNomeFantasia) texto += QuebraLinhas("<n>" + emit.xFant + " </n>", meia);
  texto += QuebraLinhas("<n>" + emit.xNome + "</n>" + " CNPJ:" + vero::foundation::FormatarCNPJ(emit.CNPJCPF) +
                            " IE:" + vero::foundation::FormatarIE(emit.IE, e.UF),
                        meia);
  texto += CRLF;
  // Here blank address parts are dropped together with their separators: without a number there is
  // no comma after the street.
  std::string endereco = vero::rtl::Trim(e.xLgr);
  if (!EmBranco(e.nro)) endereco += ", " + vero::rtl::Trim(e.nro);
  endereco += " ";
  if (!EmBranco(e.xCpl)) endereco += vero::rtl::Trim(e.xCpl) + " ";
  if (!EmBranco(e.xBairro)) endereco += vero::rtl::Trim(e.xBairro) + " ";
  endereco += vero::rtl::Trim(e.xMun) + "-" + vero::rtl::Trim(e.UF) + " ";
  if (!EmBranco(e.fone)) endereco += "<n>" + vero::foundation::FormatarFone(e.fone) + "</n>";
  texto += QuebraLinhas(vero::rtl::Trim(endereco), meia);

  const int linhas = static_cast<int>(SepararLinhas(texto).size());
  // Both regions share this height, with a floor of 250 that leaves room for the logo. Six lines
  // of 30 units make 180 and become 250; ten lines make 300 and stay.
  const int altura = std::max(linhas * fPosPrinter->AlturaDeLinhas(1), 250);
  Buffer().Add("</zera><mp>" + fPosPrinter->ConfigurarRegiaoModoPagina(0, 0, altura, 270, cDirecao));
  Buffer().Add(LinhaLogo());
  Buffer().Add(fPosPrinter->ConfigurarRegiaoModoPagina(270, 0, altura, 325, cDirecao) + texto + "</mp>");
}

void TVozuNFeDANFeESCPOS::GerarTitulo() {
  Buffer().Add("</ce>" + TagCondensado() + "<n>" +
               QuebraLinhas("Documento Auxiliar da Nota Fiscal de Consumidor Eletrônica", Colunas()) + "</n>");
  // The title passes '=' so the pending notice is framed across the line; GerarSecaoQRCode repeats
  // the messages with blanks instead.
  const std::string mensagens = GerarMensagensAmbiente('=');
  if (!EmBranco(mensagens)) Buffer().Add(mensagens);
}

// AFill '\0' is the side column.
std::string TVozuNFeDANFeESCPOS::GerarMensagensAmbiente(char AFill) {
  const bool lateral = AFill == '\0';
  const std::string c = TagCondensado();
  std::vector<std::string> linhas;
  if (fpNFe->ide.tpAmb == TVozuTipoAmbiente::taHomologacao)
    linhas.push_back("</ce>" + c + "<n>" +
                     QuebraLinhas("EMITIDA EM AMBIENTE DE HOMOLOGAÇÃO - SEM VALOR FISCAL",
                                  lateral ? Colunas() / 2 : Colunas()) +
                     "</n>");
  // A contingency note counts as pending only while it has no protocol. Once the protocol is
  // filled in, the same note prints without these lines.
  if (fpNFe->ide.tpEmis != TVozuTipoEmissao::teNormal && EmBranco(fpNFe->procNFe.nProt)) {
    const std::string texto = "EMITIDA EM CONTINGÊNCIA";
    // The expanded font is used from 46 normal columns up, and the text is then wrapped at the
    // expanded width. Narrower paper and the side column keep the normal font.
    const int normal = fPosPrinter->ColunasFonteNormal();
    if (lateral)
      linhas.push_back("</ce></fn><n>" + QuebraLinhas(texto, normal / 2) + "</n>");
    else if (normal < 46)
      linhas.push_back("</ce></fn><n>" + QuebraLinhas(texto, normal) + "</n>");
    else
      linhas.push_back("</ce></fn><e><n>" + QuebraLinhas(texto, fPosPrinter->ColunasFonteExpandida()) + "</n></e>");
    if (lateral)
      linhas.push_back("</ce>" + c + "<n>Pendente de autorização</n>");
    else
      linhas.push_back(c + "<n>" + vero::foundation::PadCenter(" Pendente de autorização ", Colunas(), AFill) +
                       "</n>");
  }
  // Empty when neither condition holds, and callers rely on that to leave the block out.
  return Juntar(linhas, false);
}

void TVozuNFeDANFeESCPOS::GerarItens() {
  if (!ImprimeItens) return;
  const std::string c = TagCondensado();
  const int colunas = Colunas();
  // The text is spread to the full line width at the bars, so a bar marks where blanks may grow
  // and does not reach the paper.
  auto layout = [&](const std::string& texto) { return PadSpace(texto, colunas, "|", ' ', true); };
  Buffer().Add("</ae>" + c + layout("#|Código|Descrição|Qtde|Un|Valor unit.|Valor total"));
  for (int i = 0; i < fpNFe->det.Count(); ++i) {
    const TProd& prod = fpNFe->det.Items(i)->prod;
    const std::string numero = IntToStrZero(prod.nItem, 3);
    const std::string codigo = ManterCodigo(prod.cEAN, prod.cProd);
    std::string descricao = ManterXProd(*fpNFe, i);
    const std::string qtde = FormatarQuantidade(prod.qCom.ToDouble(), false);
    const std::string unidade = vero::rtl::Trim(prod.uCom);
    const std::string vUnit = FormatarValorUnitario(prod.vUnCom);
    const std::string total = Valor(prod.vProd);

    // Two lines per item is the layout whenever the one-line setting is off; ImprimeEmDuasLinhas
    // is not consulted here.
    if (!ImprimeEmUmaLinha()) {
      Buffer().Add("</ae>" + c + numero + " " + codigo + " " + descricao);
      std::string linha;
      // Below 48 columns the parts are spread by bars. From 48 up they have fixed widths, so they
      // line up from item to item: 15 + 1 + 6 + 3 + 13 = 38 columns before the bar, leaving at
      // least 10 for the total.
      if (colunas < 48)
        linha = qtde + "|" + unidade + " X " + vUnit + "|" + total;
      else
        linha = vero::foundation::PadRight(qtde, 15) + " " + vero::foundation::PadRight(unidade, 6) + " X " +
                vero::foundation::PadRight(vUnit, 13) + "|" + total;
      Buffer().Add("</ae>" + c + layout(linha));
    } else {
      // The marker holds the description's place while the rest of the line is measured, because
      // the description gets whatever width remains.
      const std::string marcador = "[DesProd]";
      std::string linha =
          numero + " " + codigo + " " + marcador + " " + qtde + " " + unidade + " X " + vUnit + " " + total;
      std::string resto;
      // Only the description's first line goes into the item line. The rest is saved before the
      // string is cut, and follows below it.
      const std::size_t quebra = descricao.find(CRLF);
      if (quebra != std::string::npos) {
        resto = descricao.substr(quebra + CRLF.size());
        descricao.resize(quebra);
      }
      // The marker's nine characters are given back, as they are replaced. With 64 columns and a
      // line measuring 50, the description gets 64 - 50 + 9 = 23; if nothing is left the width is
      // 0, not negative.
      const int largura = std::max(
          0, colunas - vero::foundation::LengthNativeString(linha) + static_cast<int>(marcador.size()));
      const std::size_t posMarcador = linha.find(marcador);
      // Measured in characters, not bytes, so accents do not shift the indent. Number 001, a
      // blank, a 13-digit code and a blank put the continuation at column 18.
      const int colunaMarcador = vero::foundation::LengthNativeString(linha.substr(0, posMarcador));
      linha.replace(posMarcador, marcador.size(), vero::foundation::PadRight(descricao, largura));
      if (!resto.empty()) linha += CRLF + vero::foundation::Space(colunaMarcador) + resto;
      Buffer().Add("</ae>" + c + linha);
    }

    // The net value belongs on the last adjustment line of the item, so each line first checks
    // whether another follows. With discount and freight but no surcharge, the discount prints
    // alone and the freight line carries the net.
    if (ImprimeDescAcrescItem) {
      const Currency acrescimo = prod.vOutro + prod.vSeg;
      const double liquido = ValorLiquidoItem(*fpNFe, i);
      const double desconto = ValorDescontoItem(*fpNFe, i);
      const bool temAcrescimo = acrescimo.ToDouble() > 0;
      const bool temFrete = prod.vFrete.ToDouble() > 0;
      if (desconto > 0) {
        // The discount is held as a positive amount; the sign shown comes from the mask.
        std::string linha = "Desconto " + vero::foundation::PadLeft(FormatFloatBr(desconto, "-,0.00"), 15);
        if (!temAcrescimo && !temFrete) linha += "|" + FormatFloatBr(liquido);
        Buffer().Add("</ae>" + c + layout(linha));
      }
      if (temFrete) {
        std::string linha = "Frete " + vero::foundation::PadLeft(FormatFloatBr(prod.vFrete.ToDouble(), "+,0.00"), 15);
        if (!temAcrescimo) linha += "|" + FormatFloatBr(liquido);
        Buffer().Add("</ae>" + c + layout(linha));
      }
      if (temAcrescimo)
        Buffer().Add("</ae>" + c +
                     layout("Acréscimo " + vero::foundation::PadLeft(FormatFloatBr(acrescimo.ToDouble(), "+,0.00"), 15) +
                            "|" + FormatFloatBr(liquido)));
    }
    if (ExibeInforAdicProduto == TinfAdcProd::infSeparadamente && !EmBranco(fpNFe->det.Items(i)->infAdProd))
      Buffer().Add(c + fpNFe->det.Items(i)->infAdProd);
  }
}

void TVozuNFeDANFeESCPOS::GerarTotais() {
  const TICMSTot& tot = fpNFe->total.ICMSTot;
  const std::string c = TagCondensado();
  const int colunas = Colunas();
  // From 46 columns up the main total prints expanded. Those characters take twice the width, so
  // the line is laid out in half the columns: 48 becomes 24.
  const bool grande = colunas >= 46;
  const std::string abre = grande ? "<e>" : "", fecha = grande ? "</e>" : "";
  const int divisor = grande ? 2 : 1;
  // When items show their own adjustments, these labels add "total" to tell the sums for the note
  // from the item lines.
  const std::string sufixo = ImprimeDescAcrescItem ? " total" : "";
  // Decides which line is the prominent one. Without adjustments it is the total itself and no
  // amount to pay follows; with any, the total prints plain and the amount to pay closes the
  // block. Exempted ICMS counts only when it is shown as a discount.
  const bool ajustes = tot.vDesc.ToDouble() > 0 ||
                       (tot.vICMSDeson.ToDouble() > 0 && ExibeICMSDesoneradoComoDesconto()) ||
                       (tot.vOutro + tot.vFrete + tot.vSeg).ToDouble() > 0;
  auto layout = [&](const std::string& texto, int largura) { return PadSpace(texto, largura, "|", ' ', true); };

  Buffer().Add(c + layout("Qtde. total de itens|" + IntToStrZero(fpNFe->det.Count(), 3), colunas));
  // Products and services are added, so a note that also carries services shows both in this
  // total.
  const std::string valorTotal =
      "Valor total R$|" + FormatFloatBr((tot.vProd + fpNFe->total.ISSQNtot.vServ).ToDouble());
  if (!ajustes)
    Buffer().Add("</ae>" + c + abre + layout(valorTotal, colunas / divisor) + fecha);
  else
    Buffer().Add(c + layout(valorTotal, colunas));
  const double desconto = ValorDescontoNota(*fpNFe);
  if (desconto > 0) Buffer().Add(c + layout("Desconto" + sufixo + "|" + FormatFloatBr(desconto, "-,0.00"), colunas));
  const Currency acrescimo = tot.vSeg + tot.vOutro;
  if (acrescimo.ToDouble() > 0)
    Buffer().Add(c + layout("Acréscimo" + sufixo + "|" + FormatFloatBr(acrescimo.ToDouble(), "+,0.00"), colunas));
  if (tot.vFrete.ToDouble() > 0)
    Buffer().Add(c + layout("Frete" + sufixo + "|" + FormatFloatBr(tot.vFrete.ToDouble(), "+,0.00"), colunas));
  if (ajustes)
    Buffer().Add("</ae>" + c + abre + layout("Valor a Pagar R$|" + Valor(tot.vNF), colunas / divisor) + fecha);
}

void TVozuNFeDANFeESCPOS::GerarPagamentos() {
  const std::string c = TagCondensado();
  auto layout = [&](const std::string& texto) { return PadSpace(texto, Colunas(), "|", ' ', true); };
  Buffer().Add(c + layout("FORMA DE PAGAMENTO | VALOR PAGO R$"));
  for (int i = 0; i < fpNFe->pag.Count(); ++i) {
    const TpagCollectionItem& p = *fpNFe->pag.Items(i);
    Buffer().Add(c + layout(ManterDescricaoPagamento(p) + "|" + Valor(p.vPag)));
  }
  // A note value of zero counts as no change, and the setting takes over; if that is zero too, no
  // line prints.
  const Currency troco = fpNFe->pag.vTroco.ToDouble() > 0 ? fpNFe->pag.vTroco : vTroco;
  if (troco.ToDouble() > 0) Buffer().Add(c + layout("Troco R$|" + Valor(troco)));
}

void TVozuNFeDANFeESCPOS::GerarConsultaChave() {
  const std::string c = TagCondensado();
  Buffer().Add("</ce>" + c + "<n>Consulte pela Chave de Acesso em</n>");
  // The note's own address comes first, and the component is asked only when that is blank. With
  // neither, the key still prints, under an empty address line.
  std::string url = vero::rtl::Trim(fpNFe->infNFeSupl.urlChave);
  if (url.empty() && VozuNFe() != nullptr)
    url = VozuNFe()->ObterURLConsultaNFCe(fpNFe->ide.cUF, fpNFe->ide.tpAmb, fpNFe->infNFe.versao);
  Buffer().Add("</ce>" + c + QuebraLinhas(url, Colunas()));
  Buffer().Add("</ce>" + c + QuebraLinhas(FormatarChaveAcesso(ExtrairChaveAcesso(fpNFe->infNFe.Id)), Colunas()));
}

// Returns the text instead of writing it, because it goes either to the buffer or into the side
// column. It is empty when the authority sent nothing, which both uses test.
std::string TVozuNFeDANFeESCPOS::GerarDadosFisco() {
  const std::string c = TagCondensado();
  std::vector<std::string> linhas;
  if (!EmBranco(fpNFe->infAdic.infAdFisco))
    linhas.push_back(c + TrocarTudo(fpNFe->infAdic.infAdFisco, QuebraDeLinha(), CRLF));
  if (!EmBranco(fpNFe->procNFe.xMsg)) linhas.push_back(c + vero::rtl::Trim(fpNFe->procNFe.xMsg));
  return Juntar(linhas, false);
}

void TVozuNFeDANFeESCPOS::GerarSecaoQRCode() {
  const std::string qrcode = TextoQRCode();
  // Without page mode, or with the side option off, the blocks are stacked at full width with the
  // code last. Otherwise code and text share one page-mode block.
  if (!(UsarModoPagina() && ImprimeQRCodeLateral)) {
    Buffer().Add(GerarConsumidor(false));
    Buffer().Add(GerarIdentificacao(false));
    const std::string fisco = GerarDadosFisco();
    if (!EmBranco(fisco)) Buffer().Add(fisco);
    const std::string mensagens = GerarMensagensAmbiente(' ');
    if (!EmBranco(mensagens)) Buffer().Add(mensagens);
    Buffer().Add(GerarQRCode(qrcode, false));
    return;
  }
  Buffer().Add(" ");
  // The authority's data and the messages are lines of their own, not glued
  // to the line before them.
  std::vector<std::string> partes;
  for (const std::string& parte : {GerarDadosFisco(), GerarMensagensAmbiente('\0')})
    if (!parte.empty()) partes.push_back(parte);
  // Consumer text ends in a break and the identification ends in a break plus a closing tag, so
  // the pieces can be joined directly and the extra parts still start on a new line. The leading
  // break leaves one empty line on top.
  const std::string texto = CRLF + GerarConsumidor(true) + GerarIdentificacao(true) + Juntar(partes, false);
  const std::vector<std::string> linhas = SepararLinhas(texto);
  const int alturaQR = fPosPrinter->ModulosQRCode(qrcode);
  const int alturaTexto = fPosPrinter->AlturaDeLinhas(static_cast<int>(linhas.size()));
  // The taller of code and text sets the height of both regions, so neither is cut off by the
  // other's size.
  const int altura = std::max(alturaQR, alturaTexto);
  // Same centring as in ImprimirCupomVerde, but on the code's own size: 150 gives 270 - 75 = 195,
  // a margin of 97 and a width of 173.
  const int meio = 270 - alturaQR / 2;
  const int esquerda = (meio > 0 ? meio : 0) / 2;
  Buffer().Add("<mp>" + fPosPrinter->ConfigurarRegiaoModoPagina(esquerda, 0, altura, 270 - esquerda, cDirecao) +
               GerarQRCode(qrcode, false));
  Buffer().Add(fPosPrinter->ConfigurarRegiaoModoPagina(270, 0, altura, 325, cDirecao) + Juntar(linhas, false) +
               "</mp>");
}

std::string TVozuNFeDANFeESCPOS::GerarConsumidor(bool ALateral) {
  const TDest& dest = fpNFe->dest;
  const std::string c = TagCondensado();
  // Half the columns in the side layout, to match the right region; the text must be wrapped here,
  // before its lines are counted.
  const int colunas = ALateral ? Colunas() / 2 : Colunas();
  // Both paths of this routine end in a line break, which the side layout needs when it appends
  // the identification.
  if (dest.idEstrangeiro.empty() && dest.CNPJCPF.empty()) return c + "CONSUMIDOR NÃO IDENTIFICADO" + CRLF;
  std::string documento;
  // A foreign identification takes precedence over a tax number. Otherwise length decides: a CPF
  // has 11 digits and a CNPJ 14, so fewer than 12 characters means CPF. This holds for bare
  // digits, as punctuation would lengthen a CPF.
  if (!dest.idEstrangeiro.empty())
    documento = "CONSUMIDOR - Id. Estrangeiro " + dest.idEstrangeiro;
  else if (vero::rtl::Trim(dest.CNPJCPF).size() < 12)
    documento = "CONSUMIDOR - CPF " + vero::foundation::FormatarCPF(dest.CNPJCPF);
  else
    documento = "CONSUMIDOR - CNPJ " + vero::foundation::FormatarCNPJ(dest.CNPJCPF);
  std::vector<std::string> linhas;
  linhas.push_back("</ce>" + c + "<n>" + QuebraLinhas(documento, colunas) + "</n> ");
  linhas.push_back(QuebraLinhas(vero::rtl::Trim(dest.xNome), colunas));
  const TEnderDest& e = dest.enderDest;
  // The house number is used only with a street, so an address with nothing but a number comes out
  // empty and is skipped.
  const std::string endereco = vero::rtl::Trim(vero::rtl::Trim(e.xLgr) + " " + (EmBranco(e.xLgr) ? "" : vero::rtl::Trim(e.nro)) + " " +
                                      vero::rtl::Trim(e.xCpl) + " " + vero::rtl::Trim(e.xBairro) + " " + vero::rtl::Trim(e.xMun) + " " +
                                      vero::rtl::Trim(e.UF));
  if (!endereco.empty()) linhas.push_back(c + QuebraLinhas(endereco, colunas));
  return Juntar(linhas, true);
}

std::string TVozuNFeDANFeESCPOS::GerarIdentificacao(bool ALateral) {
  const std::string c = TagCondensado();
  const int colunas = ALateral ? Colunas() / 2 : Colunas();
  const bool semProtocolo = EmBranco(fpNFe->procNFe.nProt);
  std::vector<std::string> linhas;
  // The bars mark where a line may break: GerarIdentificacao turns them into breaks in the side
  // column and into blanks at full width.
  std::string primeira = "NFC-e nº " + NumeroNota() + " Série " + IntToStrZero(fpNFe->ide.serie, 3) + "|" +
                         DataHora(fpNFe->ide.dEmi) + "</n>";
  // The copy label appears only while there is no protocol, so an authorised note does not name a
  // copy.
  if (semProtocolo) primeira += ViaConsumidor ? "|Via Consumidor" : "|Via Empresa";
  linhas.push_back(primeira);
  // An offline note still waiting for authorisation has no protocol to show, so the heading is
  // left out as well. Other emission types print it even when the number is blank.
  if (!(fpNFe->ide.tpEmis == TVozuTipoEmissao::teOffLine && semProtocolo)) {
    linhas.push_back(c + "<n>Protocolo de Autorização:</n>|" + vero::rtl::Trim(fpNFe->procNFe.nProt));
    // A date of zero means it was not filled in, and would otherwise print as a meaningless date.
    if (fpNFe->procNFe.dhRecbto != 0)
      linhas.push_back(c + "<n>Data de Autorização</n>|" + DataHora(fpNFe->procNFe.dhRecbto));
  }
  std::string out = "</ce>" + c + "<n>";
  for (const std::string& linha : linhas)
    out += QuebraLinhas(TrocarTudo(linha, "|", ALateral ? CRLF : " "), colunas) + CRLF;
  return out + "</fn>";
}

// AProtocolo adds the reading hint and the authorisation below the code. Only the cancelled layout
// asks for it, because it does not print GerarIdentificacao, which carries the protocol on the
// sale receipt.
std::string TVozuNFeDANFeESCPOS::GerarQRCode(const std::string& ATexto, bool AProtocolo) {
  const std::string c = TagCondensado();
  std::vector<std::string> linhas;
  if (AProtocolo) {
    linhas.push_back("</fn></linha_simples>");
    linhas.push_back("</ce>Consulta via leitor de QR Code");
  }
  // The settings precede the content in a single line, with the module width taken from the
  // printer's configuration.
  linhas.push_back("<qrcode_tipo>2</qrcode_tipo><qrcode_error>0</qrcode_error><qrcode_largura>" +
                   std::to_string(fPosPrinter->ConfigQRCode().LarguraModulo()) + "</qrcode_largura><qrcode>" +
                   ATexto + "</qrcode>");
  if (AProtocolo) {
    linhas.push_back(c + "Protocolo de Autorização");
    std::string protocolo = c + vero::rtl::Trim(fpNFe->procNFe.nProt) + " ";
    if (fpNFe->procNFe.dhRecbto != 0) protocolo += DataHora(fpNFe->procNFe.dhRecbto);
    linhas.push_back(protocolo + "</fn>");
    linhas.push_back("</linha_simples>");
  }
  return Juntar(linhas, false);
}

void TVozuNFeDANFeESCPOS::GerarObservacoes() {
  const std::string c = TagCondensado();
  const std::string marcador = QuebraDeLinha();
  // The setting covers only the taxpayer's field and text pairs; the complementary information
  // below prints regardless of it.
  if (ImprimeInfContr)
    for (int i = 0; i < fpNFe->infAdic.obsCont.Count(); ++i) {
      const TobsContCollectionItem& o = *fpNFe->infAdic.obsCont.Items(i);
      Buffer().Add(c + TrocarTudo(vero::rtl::Trim(o.xCampo) + ": " + vero::rtl::Trim(o.xTexto), marcador, CRLF));
    }
  if (!EmBranco(fpNFe->infAdic.infCpl)) Buffer().Add(c + TrocarTudo(fpNFe->infAdic.infCpl, marcador, CRLF));

  const TEntrega& e = fpNFe->entrega;
  // The delivery block depends on the street alone, so a recipient's name without one prints
  // nothing. The return ends the whole routine, so a block added after it would be skipped too.
  if (e.xLgr.empty()) return;
  std::vector<std::string> linhas;
  linhas.push_back(c + "INFORMAÇÕES SOBRE A ENTREGA");
  if (!EmBranco(e.xNome)) linhas.push_back(QuebraLinhas(vero::rtl::Trim(e.xNome), Colunas()));
  const std::string endereco = vero::rtl::Trim(vero::rtl::Trim(e.xLgr) + " " + (EmBranco(e.xLgr) ? "" : vero::rtl::Trim(e.nro)) + " " +
                                      vero::rtl::Trim(e.xCpl) + " " + vero::rtl::Trim(e.xBairro) + " " + vero::rtl::Trim(e.xMun) + " " +
                                      vero::rtl::Trim(e.UF));
  if (!endereco.empty()) linhas.push_back(c + QuebraLinhas(endereco, Colunas()));
  Buffer().Add(Juntar(linhas, false));
}

void TVozuNFeDANFeESCPOS::GerarTributos() {
  if (ImprimeTributos == TvknTributos::trbNenhum) return;
  const std::string c = TagCondensado();
  const Currency soma = vTribFed + vTribEst + vTribMun;
  // The split by federal, state and municipal tax needs at least one of the three amounts. When
  // they add up to zero, it falls through to the note's single total, and if that is zero too,
  // nothing prints.
  if (ImprimeTributos == TvknTributos::trbSeparadamente && soma.ToDouble() > 0) {
    Buffer().Add(c + QuebraLinhas("Tributos Incidentes Lei Federal 12.741/12 - Total R$ " + Valor(soma) +
                                      " Federal R$ " + Valor(vTribFed) + " Estadual R$ " + Valor(vTribEst) +
                                      " Municipal R$ " + Valor(vTribMun),
                                  Colunas()));
    return;
  }
  const Currency total = fpNFe->total.ICMSTot.vTotTrib;
  if (total.ToDouble() > 0)
    Buffer().Add(c + QuebraLinhas("Tributos Totais Incidentes(Lei Federal 12.741/12): R$ " + Valor(total), Colunas()));
}

// Must be the last block: the cut or feed command closes the receipt, and text added after it
// would land on the next piece of paper.
void TVozuNFeDANFeESCPOS::GerarRodape() {
  const std::string c = TagCondensado();
  if (!Sistema().empty()) Buffer().Add("</ce>" + c + QuebraLinhas(Sistema(), Colunas()));
  if (!Site().empty()) Buffer().Add("</ce>" + c + QuebraLinhas(Site(), Colunas()));
  Buffer().Add(fPosPrinter->CortaPapel() ? "</corte>" : "</pular_linhas>");
}

}  // namespace vero::documents::nfe::danfe
