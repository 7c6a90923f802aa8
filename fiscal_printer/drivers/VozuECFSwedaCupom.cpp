// The Sweda tables, receipts, reports and protocol readings.

#include <chrono>
#include <cmath>
#include <thread>

#include "fiscal_printer/drivers/VozuECFSweda.h"
#include "fiscal_printer/base/VozuECFInterno.h"
#include "fiscal_printer/drivers/VozuECFSwedaInterno.h"
#include "foundation/runtime/DateTime.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/text/VozuUtilMath.h"
#include "foundation/text/VozuUtilStrings.h"

namespace vero::fiscal_printer {

using namespace vero::rtl;
using sweda::Arredonda2;
using sweda::Valor11;
using sweda::Valor12;
using vero::foundation::IntToStrZero;
using vero::foundation::PadRight;

namespace {

void Dorme(int32_t ms) {
  if (ms > 0) std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

// {"294", 8, 56} takes 49 characters, which is seven rate entries of seven characters.
struct TParte {
  const char* Registro;
  int De, Ate;  // 1-based, inclusive
};

}  // namespace

// ---------------------------------------------------------------- tables

namespace {
// The table text of the parts, stopping at the first register that does
// not answer as a table; AOk says whether every part came.
std::string LeTabela(TVozuECFSweda& d, std::initializer_list<TParte> APartes, bool& AOk) {
  // When a register fails, the text gathered so far is still returned; callers that need the whole
  // table must test AOk.
  std::string t;
  AOk = true;
  for (const auto& p : APartes) {
    const std::string r = d.EnviaComando(p.Registro);
    if (r.rfind(".+T", 0) != 0) {
      AOk = false;
      break;
    }
    // A part that starts past the end of the answer adds nothing, and one that runs past it is cut
    // short.
    if (static_cast<size_t>(p.De) <= r.size()) t += r.substr(static_cast<size_t>(p.De - 1), static_cast<size_t>(p.Ate - p.De + 1));
  }
  return t;
}
}  // namespace

// Joins three registers into one text and cuts it into 15 equal slots. The ranges fit that number:
// 64 + 112 + 64 = 240 characters for slots of 16, and 28 + 49 + 28 = 105 for slots of 7.
void TVozuECFSweda::CarregaAliquotas() {
  bool ok;
  const bool antiga = fGeracao <= 1;
  const std::string t = antiga ? LeTabela(*this, {{"293", 49, 112}, {"294", 8, 119}, {"295", 8, 71}}, ok)
                               : LeTabela(*this, {{"293", 49, 76}, {"294", 8, 56}, {"295", 8, 35}}, ok);
  TVozuECFClass::CarregaAliquotas();
  const size_t tam = antiga ? 16 : 7;
  for (size_t i = 0; i < 15; ++i) {
    const std::string e = Campo(t, static_cast<int32_t>(i * tam + 1), static_cast<int32_t>(tam));
    // A slot too short to hold its rate means the text has ended. The old layout needs 12 of its
    // 16 characters, because the rate sits in the ninth to twelfth.
    if (e.size() < (antiga ? 12u : 7u)) break;
    const char tipo = e[0];
    // Slots without a valid type and number are skipped without ending the loop, as programmed
    // ones may follow.
    if ((tipo != 'T' && tipo != 'S') || StrToIntDef(e.substr(1, 2), 0) <= 0) continue;
    // The rate comes in hundredths of a percent: in the newer layout "T011800" is index "T01" with
    // 1800 / 100 = 18.00.
    const std::string taxa = antiga ? e.substr(8, 4) : e.substr(3, 4);
    auto a = std::make_unique<TVozuECFAliquota>();
    a->Indice = e.substr(0, 3);
    a->Aliquota = StrToFloatDef(taxa, 0) / 100.0;
    a->SetTipo(tipo == 'S' ? 'S' : 'T');
    Aliquotas().Add(std::move(a));
  }
}

// Brings the different ways of writing a rate to one form and then leaves the search to the base
// class. The caller's text is changed in place, also when nothing is found.
TVozuECFAliquota* TVozuECFSweda::AchaICMSAliquota(std::string& AAliquota) {
  std::string t = AAliquota;
  // Takes the doubled letter off first, so "TT18" and "T18" both continue as "T18".
  if (t.size() >= 2 && std::string("TT,SS").find(t.substr(0, 2)) != std::string::npos) t = Trim(Campo(t, 2, 5));
  const std::string dois = UpperCase(t.substr(0, std::min<size_t>(2, t.size())));
  std::string fixo;
  // Service variants of the fixed situations have their own codes, so they are tested before the
  // single letters below, where "SF" would be taken for a rate of type S.
  if (dois == "SF") fixo = "FS1";
  else if (dois == "SN") fixo = "NS1";
  else if (dois == "SI") fixo = "IS1";
  else if (!t.empty()) {
    const char c = static_cast<char>(std::toupper(static_cast<unsigned char>(t[0])));
    // Fixed situations are padded to three characters: "F" becomes "F  ". Rates get a leading "T":
    // "T18" becomes "TT18" and "S5" becomes "TS5 ".
    if (c == 'F' || c == 'I' || c == 'N') fixo = std::string(1, c) + "  ";
    else if (c == 'T' || c == 'S') t = std::string("T") + c + PadRight(Campo(t, 2, 2), 2);
  }
  // There is no table entry for a fixed situation; the caller uses the code left in AAliquota.
  if (!fixo.empty()) {
    AAliquota = fixo;
    return nullptr;
  }
  AAliquota = t;
  return TVozuECFClass::AchaICMSAliquota(AAliquota);
}

void TVozuECFSweda::ProgramaAliquota(double AAliquota, char Tipo, const std::string& Posicao) {
  const std::string taxa = sweda::Digitos(AAliquota, 100, 4);
  const char tipo = std::toupper(static_cast<unsigned char>(Tipo)) == 'S' ? 'S' : 'T';
  // Read again from the printer, so the search for a free slot does not rely on an old list.
  CarregaAliquotas();
  int n = StrToIntDef(Trim(Posicao), 0);
  if (n < 1 || n > 15) {
    n = 0;
    // A slot number is free only when neither type uses it: "T03" and "S03" occupy the same slot.
    for (int k = 1; k <= 15 && n == 0; ++k)
      if (!AchaICMSIndice("T" + IntToStrZero(k, 2)) && !AchaICMSIndice("S" + IntToStrZero(k, 2))) n = k;
    if (n == 0) throw EVozuECFErro("Não há espaço para programar novas Aliquotas");
  }
  // Type, two-digit slot and rate: 18% of type T in slot 5 goes out as "33T051800".
  EnviaComando(std::string("33") + tipo + IntToStrZero(n, 2) + taxa);
  // The list is extended after the command was accepted, so a refusal leaves it as the printer has
  // it.
  auto a = std::make_unique<TVozuECFAliquota>();
  a->Indice = std::string(1, tipo) + IntToStrZero(n, 2);
  a->Aliquota = AAliquota;
  a->SetTipo(tipo);
  Aliquotas().Add(std::move(a));
}

// Brings both table layouts to one text of 16-character slots, a link flag followed by a
// 15-character description, so one loop can read them.
void TVozuECFSweda::CarregaFormasPagamento() {
  std::string t;
  bool ok;
  int entradas = 10;
  if (fGeracao >= 4) {
    // 48 + 112 + 96 + 64 = 320 characters, which is 20 slots of 16.
    t = LeTabela(*this, {{"295", 36, 83}, {"296", 8, 119}, {"29Q", 8, 103}, {"29R", 8, 71}}, ok);
    entradas = 20;
  } else {
    // Three descriptions in "295", seven in "296", each with its link flag.
    const int d = fGeracao <= 1 ? 72 : 36;
    const std::string r5 = EnviaComando("295");
    if (r5.rfind(".+T", 0) == 0) {
      for (int i = 0; i < 3; ++i) {
        std::string flag = Campo(r5, 81 + i, 1);
        // A blank flag counts as permission for a linked receipt.
        if (Trim(flag).empty()) flag = "S";
        t += flag + PadRight(Campo(r5, d + 15 * i, 15), 15);
      }
      const std::string r6 = EnviaComando("296");
      if (r6.rfind(".+T", 0) == 0)
        for (int i = 0; i < 7; ++i) {
          // Here the flags follow the descriptions: seven of 15 characters fill positions 8 to
          // 112, and the flags start at 113.
          std::string flag = Campo(r6, 113 + i, 1);
          if (Trim(flag).empty()) flag = "S";
          t += flag + PadRight(Campo(r6, 8 + 15 * i, 15), 15);
        }
    }
  }
  TVozuECFClass::CarregaFormasPagamento();
  for (int i = 1; i <= entradas; ++i) {
    const std::string e = TrimRight(Campo(t, 16 * (i - 1) + 1, 16));
    // An empty slot is passed over, but the index still counts it: a method in the third slot is
    // "03" even when the second is empty.
    if (e.empty()) continue;
    const std::string descr = Trim(Campo(e, 2, 15));
    if (descr.empty()) continue;
    auto f = std::make_unique<TVozuECFFormaPagamento>();
    f->Indice = IntToStrZero(i, 2);
    f->Descricao = descr;
    // Only 'N' forbids the linked receipt; other flag values permit it.
    f->PermiteVinculado = e[0] != 'N';
    FormasPagamento().Add(std::move(f));
  }
}

void TVozuECFSweda::CarregaComprovantesNaoFiscais() {
  bool ok;
  const std::string t =
      fGeracao <= 1 ? LeTabela(*this, {{"297", 8, 127}, {"298", 8, 127}, {"299", 8, 67}}, ok)
                    : LeTabela(*this,
                               {{"297", 8, 127}, {"298", 8, 127}, {"299", 8, 127}, {"29A", 8, 127}, {"29B", 8, 127},
                                {"29C", 8, 127}, {"29D", 8, 67}},
                               ok);
  // A table that did not come whole leaves the list as it was.
  if (!ok) return;
  // Runs after the table was found to be whole, because the entries below are added to the list it
  // prepares.
  TVozuECFClass::CarregaComprovantesNaoFiscais();
  for (int i = 1; i <= 50; ++i) {
    const std::string d = Trim(Campo(t, 15 * (i - 1) + 1, 15));
    if (d.empty()) continue;
    auto c = std::make_unique<TVozuECFComprovanteNaoFiscal>();
    // The first two slots have letter codes, so numbering starts at the third: slot 3 is "01" and
    // slot 50 is "48".
    c->Indice = i == 1 ? "A " : i == 2 ? "B " : IntToStrZero(i - 2, 2);
    c->Descricao = d;
    ComprovantesNaoFiscais().Add(std::move(c));
  }
}

// Tries the base search first and then compares without trailing blanks, so "A" finds "A ".
TVozuECFComprovanteNaoFiscal* TVozuECFSweda::AchaCNFIndice(const std::string& Indice) {
  if (TVozuECFComprovanteNaoFiscal* c = TVozuECFClass::AchaCNFIndice(Indice)) return c;
  const std::string procura = TrimRight(Indice);
  // Without this, an empty code would match an entry whose index is blank.
  if (procura.empty()) return nullptr;
  auto& lista = ComprovantesNaoFiscais();
  for (int i = 0; i < lista.Count(); ++i)
    if (TrimRight(lista[i]->Indice) == procura) return lista[i];
  return nullptr;
}

// Accepts a match at the start or after one leading character, so "SANGRIA" also finds "+SANGRIA".
// Without BuscaExata the text may be just the beginning of the description, and an empty text then
// matches the first entry.
TVozuECFComprovanteNaoFiscal* TVozuECFSweda::AchaCNFDescricao(const std::string& Descricao, bool BuscaExata,
                                                             bool IgnorarCase) {
  auto& lista = ComprovantesNaoFiscais();
  std::string procura = Trim(Descricao);
  if (IgnorarCase) procura = UpperCase(procura);
  for (int i = 0; i < lista.Count(); ++i) {
    TVozuECFComprovanteNaoFiscal* c = lista.Items(i);
    const std::string d = IgnorarCase ? UpperCase(c->Descricao) : c->Descricao;
    const size_t p = d.find(procura);
    if (p == std::string::npos || p > 1) continue;
    if (!BuscaExata || d.substr(p) == procura) return c;
  }
  return nullptr;
}

// ---------------------------------------------------------------- fiscal receipt

void TVozuECFSweda::AbreCupom() {
  UltimaMsgPoucoPapel = 0;
  std::string doc;
  // The customer's document goes with the opening command from generation 2 on, in a field of 20
  // characters.
  if (fGeracao >= 2 && !Consumidor().Documento.empty()) doc = PadRight(Consumidor().Documento, 20);
  // Set before the command is sent, because EnviaComando_ECF reads it to time the first
  // end-of-printing query. The same order holds for the other commands that print.
  AguardaImpressao = true;
  EnviaComando("17" + doc, fGeracao >= 5 ? 5 : 10);
  fTotalPagoCupom = -1;
  // The customer counts as sent only when the document was all there was to send. With a name or
  // address present the flag stays false, since this command does not carry them.
  Consumidor().Enviado = !doc.empty() && Trim(Consumidor().Nome).empty() && Trim(Consumidor().Endereco).empty();
  // Waits up to two seconds for the sale state, and goes on even if it was not seen.
  EsperaEstado({TVozuECFEstado::estVenda}, 2000);
}

// Sends the discount on the last item. From generation 4 on, the text field is the fixed "0000";
// earlier ones get AValorTexto formatted and padded to ten characters before the money value.
void TVozuECFSweda::ComandoItemDesconto(double AValorTexto, double ADesconto) {
  if (fGeracao >= 4) {
    EnviaComando("020000" + Valor12(ADesconto));
  } else {
    std::string v = FormatFloat("00.00", AValorTexto);
    EnviaComando("02" + PadRight(v, 10) + Valor12(ADesconto));
  }
}

void TVozuECFSweda::VendeItem(const std::string& Codigo, const std::string& Descricao, const std::string& AliquotaECF,
                              double Qtd, double ValorUnitario, double ValorDescontoAcrescimo,
                              const std::string& Unidade, const std::string& TipoDescontoAcrescimo,
                              const std::string& DescontoAcrescimo, int32_t CodDepartamento) {
  (void)CodDepartamento;
  // The quantity is sent in thousandths in seven digits: 9999 becomes 9999000, which fills the
  // field.
  if (Qtd > 9999) throw EVozuECFCMDInvalido("Quantidade deve ser inferior a 9999.");
  // Refused before the sale goes out, since the item commands used here offer a discount and no
  // surcharge.
  if (ValorDescontoAcrescimo > 0 && DescontoAcrescimo == "A")
    throw EVozuECFCMDInvalido("ECF " + ModeloStr + " não permite Acréscimo por Item");
  const std::string codigo = PadRight(Codigo, 13);
  std::string descr = Descricao;
  if (!Unidade.empty()) descr += " " + PadRight(Unidade, 2);
  std::string longa;
  if (DescricaoGrande) {
    // The first 23 characters go in the fixed description field and the rest in this one. A text
    // of 30 characters leaves 7 here. Generation 5 takes up to 209 unpadded; earlier ones need
    // exactly 40.
    longa = fGeracao >= 5 ? Campo(descr, 24, 209) : Campo(descr, 24, 40);
    if (Trim(longa).empty()) longa.clear();
    else longa = fGeracao >= 5 ? TrimRight(longa) : PadRight(longa, 40);
  }
  descr = PadRight(descr, 23);
  double total;
  // The host computes the total and sends it, so it has to follow the rounding mode that the
  // printer reports.
  if (GetArredonda())
    total = vero::foundation::ArredondarABNT(Qtd * ValorUnitario, -2, 0.00001);
  else
    total = static_cast<double>(vero::foundation::ArredondarPrecisao(Qtd * ValorUnitario * 100)) / 100.0;
  // Every field is checked before the first byte goes out.
  const std::string cmd = "01" + codigo + sweda::Digitos(Qtd, 1000, 7) + sweda::Digitos(ValorUnitario, 1000, 9) +
                          Valor12(total) + "~" + descr + AliquotaECF + longa;
  double desconto = 0;
  // A percentage is turned into money on the item total: 10% of 25.00 is 2.50. Other types are
  // taken as money already.
  if (ValorDescontoAcrescimo > 0) {
    desconto = TipoDescontoAcrescimo == "%" ? Arredonda2(ValorDescontoAcrescimo / 100.0 * total)
                                             : ValorDescontoAcrescimo;
    // Called for its check alone: a discount that does not fit its field must stop the sale here,
    // not after the item has been registered.
    Valor12(desconto);
  }
  const int32_t intervalo = IntervaloAposComando;
  // Puts the pause between commands back on every way out, also when the sale is refused.
  struct Restaura {
    int32_t& i;
    int32_t v;
    ~Restaura() { i = v; }
  } restaura{IntervaloAposComando, intervalo};
  // Printers that are not MFD models get at least 200 ms after the sale, and after the discount
  // command that may follow it.
  if (!MFD && IntervaloAposComando < 200) IntervaloAposComando = 200;
  EnviaComando(cmd, 5, 5);
  fTotalPagoCupom = -1;
  if (ValorDescontoAcrescimo > 0) ComandoItemDesconto(ValorDescontoAcrescimo, desconto);
}

void TVozuECFSweda::DescontoAcrescimoItemAnterior(double ValorDescontoAcrescimo, const std::string& DescontoAcrescimo,
                                                  const std::string& TipoDescontoAcrescimo, int32_t NumItem) {
  (void)TipoDescontoAcrescimo;
  (void)NumItem;
  // The printer has only the item discount: a surcharge sent through it
  // would be recorded as a discount.
  if (DescontoAcrescimo != "D")
    throw EVozuECFCMDInvalido("ECF " + ModeloStr + " não permite Acréscimo por Item");
  ComandoItemDesconto(ValorDescontoAcrescimo, ValorDescontoAcrescimo);
}

void TVozuECFSweda::SubtotalizaCupom(double DescontoAcrescimo, const std::string& MensagemRodape) {
  (void)MensagemRodape;
  // Discounts come as negative amounts and are sent without the sign.
  if (DescontoAcrescimo < 0) {
    const std::string v = Valor12(-DescontoAcrescimo);
    std::string cmd;
    // The layout of the text field and the closing "S" differ by generation. Within generation 2,
    // version 1.1 takes "0000" where 1.0 takes the "R$" form.
    switch (fGeracao) {
      case 1: cmd = "03        R$" + v; break;
      case 2: cmd = (Trim(fVersao) == "1.1" ? "030000" : "03        R$") + v + "S"; break;
      case 3: cmd = "03        R$" + v + "S"; break;
      case 4: cmd = "030000" + v + "S"; break;
      default: cmd = "030000" + v; break;
    }
    EnviaComando(cmd, 10);
  } else if (DescontoAcrescimo > 0) {
    const std::string v = Valor11(DescontoAcrescimo);
    const std::string cmd = fGeracao <= 1 ? "11530000" + v + "   N" : "11510000" + v + (fGeracao == 4 ? "" : "S");
    EnviaComando(cmd, 3);
  }
  // "10" without a payment code follows from generation 2 on, also when there was no discount or
  // surcharge.
  if (fGeracao >= 2) EnviaComando("10");
  fVinculadosPendentes = 0;
  // 0 marks an open payment phase with nothing paid yet, as opposed to -1.
  fTotalPagoCupom = 0;
}

void TVozuECFSweda::CancelaDescontoAcrescimoSubTotal(char TipoAcrescimoDesconto) {
  (void)TipoAcrescimoDesconto;
  EnviaComando("630");
}

void TVozuECFSweda::EfetuaPagamento(const std::string& CodFormaPagto, double Valor, const std::string& Observacao,
                                    bool ImprimeVinculado, int32_t CodMeioPagamento) {
  (void)CodMeioPagamento;
  const std::string valor = Valor12(Valor);
  // Below generation 4 a receipt takes one linked payment. The test comes before the count and the
  // command, so a refused payment changes nothing.
  if (ImprimeVinculado) {
    if (fGeracao < 4 && fVinculadosPendentes > 0)
      throw EVozuECFErro("Já existe Forma de Pagamento com \r\ncomprovante NAO fiscal vinculado pendente. \r\n"
                         "Impressora: " + ModeloStr + " Modelo: " + std::string(1, fLetraModelo) +
                         "\r\n aceita apenas 1 Compr.NAO Fiscal Viculado por Cupom.");
    ++fVinculadosPendentes;
  }
  std::string obs;
  // The note is cut to 80 characters and introduced by "{"; generation 1 gets none.
  if (fGeracao >= 2 && !Trim(Observacao).empty()) obs = "{" + Observacao.substr(0, 80);
  // The end of printing is waited for with letters B and C only.
  AguardaImpressao = fLetraModelo == 'B' || fLetraModelo == 'C';
  EnviaComando("10" + CodFormaPagto + valor + obs);
  // True for the first payment, whether the total stands at 0 or at -1.
  if (fTotalPagoCupom <= 0) {
    if (fGeracao < 5) {
      try {
        int pausas = 0;
        // Gives the printer time to record the first payment: at most ten pauses of 200 ms, two
        // seconds in all besides the queries. Going on without a total is accepted.
        while (GetTotalPago() == 0 && pausas < 10) {
          Dorme(200);
          ++pausas;
        }
      } catch (const std::exception&) {
      }
    }
    // Brings -1 to 0 before adding; otherwise a payment of 10.00 would be kept as 9.00.
    fTotalPagoCupom = 0;
  }
  fTotalPagoCupom += Valor;
}

void TVozuECFSweda::FechaCupom(const std::string& Observacao, int32_t IndiceBMP) {
  (void)IndiceBMP;
  const std::string ajustado = vero::foundation::AjustaLinhas(Observacao, Colunas, 8);
  std::string linhas;
  int n = 0;
  size_t ini = 0;
  // Takes at most eight lines. With 40 columns each goes out as 41 characters: the "0" and the
  // text padded to full width. An empty note sends no line.
  while (ini < ajustado.size() && n < 8) {
    size_t fim = ajustado.find('\n', ini);
    if (fim == std::string::npos) fim = ajustado.size();
    linhas += "0" + PadRight(ajustado.substr(ini, fim - ini), Colunas);
    ++n;
    ini = fim + 1;
  }
  std::string sufixo;
  if (fGeracao >= 2) {
    // The first letter tells whether linked receipts are still to come; version 1.1 and generation
    // 4 do not get it. Generation 5 without linked receipts thus sends "12NN", generation 4 "12N".
    if (Trim(GetNumVersao()) != "1.1" && fGeracao != 4) sufixo += fVinculadosPendentes < 1 ? "N" : "S";
    sufixo += "N";
  }
  if (fGeracao < 5) Dorme(1000);
  AguardaImpressao = true;
  EnviaComando("12" + sufixo + linhas, fGeracao >= 5 ? 5 : 20);
  // Reset after the closing was accepted, since the count is needed to build the suffix above.
  fVinculadosPendentes = 0;
  fTotalPagoCupom = -1;
  EsperaEstado({TVozuECFEstado::estLivre}, 5000);
}

void TVozuECFSweda::CancelaCupom(int32_t NumCOOCancelar) {
  (void)NumCOOCancelar;
  AguardaImpressao = true;
  fTotalPagoCupom = -1;
  const int32_t to = fGeracao >= 5 ? 10 : 25;
  std::string erro;
  // The first refusal is kept as text, because what it says decides whether and how to try again.
  try {
    EnviaComando("05", to);
  } catch (const std::exception& e) {
    erro = e.what();
  }
  if (!erro.empty()) {
    if (fGeracao >= 5) {
      // Generation 5 names a pending card receipt in its refusal. Each round sends "53" and "12"
      // and cancels again; the loop ends with success or with a different error.
      while (erro.find("ESTORNAR CCD") != std::string::npos) {
        erro.clear();
        try {
          EnviaComando("53");
          EnviaComando("12");
          EnviaComando("05", to);
        } catch (const std::exception& e) {
          erro = e.what();
        }
      }
    } else {
      try {
        // Earlier generations may refuse while the receipt is still open. It is paid in full with
        // payment method "01", closed, and then cancelled as a finished receipt.
        EnviaComando("1001" + Valor12(GetSubTotal()));
        AguardaImpressao = true;
        // The suffix is "NN" for generations 2 and 3, "N" for 4, and empty for 1.
        EnviaComando(std::string("12") + (fGeracao >= 2 ? "N" : "") + (fGeracao == 2 || fGeracao == 3 ? "N" : ""),
                     10);
        AguardaImpressao = true;
        EnviaComando("05", to);
        erro.clear();
      } catch (const std::exception& e) {
        erro = e.what();
      }
    }
  }
  // The caller sees the last error, which may come from the recovery and not from the first
  // attempt.
  if (!erro.empty()) throw EVozuECFErro(erro);
  // After a successful cancel, closes a report or non-fiscal document that is still open.
  FechaRelatorio();
}

void TVozuECFSweda::CancelaItemVendido(int32_t NumItem) { EnviaComando("04" + IntToStrZero(NumItem, 3)); }

// ---------------------------------------------------------------- non-fiscal receipt

void TVozuECFSweda::AbreNaoFiscal(const std::string&, const std::string&, const std::string&) {}

void TVozuECFSweda::RegistraItemNaoFiscal(const std::string& CodCNFArg, double Valor, const std::string& Obs) {
  (void)Obs;
  // The code field is two characters wide: a trimmed "A" goes out as "A ".
  std::string CodCNF = CodCNFArg;
  // If the lookup fails or finds nothing, the code goes out as it was given.
  try {
    if (TVozuECFComprovanteNaoFiscal* c = AchaCNFIndice(CodCNFArg)) CodCNF = c->Indice;
  } catch (const std::exception&) {
  }
  const std::string valor = Valor12(Valor);
  // The first item also opens the receipt; later ones find the non-fiscal state and go straight to
  // "07".
  if (GetEstado() != TVozuECFEstado::estNaoFiscal) {
    std::string grupo;
    try {
      // Walks back from the code to the nearest entry with '&' among the first three characters of
      // its description, and opens the receipt with that entry. For "05" it looks at 04, 03, 02
      // and 01, and stops at a missing one. Letter codes give 0 and skip the loop.
      for (int i = StrToIntDef(Trim(CodCNF), 0) - 1; i >= 1 && grupo.empty(); --i) {
        TVozuECFComprovanteNaoFiscal* c = AchaCNFIndice(IntToStrZero(i, 2));
        if (!c) break;
        if (c->Descricao.substr(0, 3).find('&') != std::string::npos) grupo = c->Indice;
      }
    } catch (const std::exception&) {
    }
    // Without such an entry the item's own code opens the receipt.
    if (grupo.empty()) grupo = CodCNF;
    AguardaImpressao = true;
    EnviaComando("19" + grupo, fGeracao >= 5 ? 5 : 15);
    fTotalPagoCupom = -1;
  }
  EnviaComando("07" + CodCNF + valor + (fGeracao >= 2 ? std::string(40, ' ') : ""));
}

void TVozuECFSweda::NaoFiscalCompleto(const std::string& CodCNF, double Valor, const std::string& CodFormaPagto,
                                      const std::string& Obs, int32_t IndiceBMP) {
  (void)IndiceBMP;
  EcfOwner& dono = DonoObrigatorio();
  dono.AbreNaoFiscal("", "", "");
  try {
    dono.RegistraItemNaoFiscal(CodCNF, Valor, "");
    // Errors of the subtotal and the payment are swallowed, and the closing is tried all the same.
    // If that fails too, the outer handler cancels the receipt and passes the closing error on.
    try {
      dono.SubtotalizaNaoFiscal(0, "");
      dono.EfetuaPagamentoNaoFiscal(CodFormaPagto, Valor, "", false);
    } catch (const std::exception&) {
    }
    dono.FechaNaoFiscal(Obs, 0);
  } catch (...) {
    try {
      dono.CancelaNaoFiscal();
    } catch (const std::exception&) {
    }
    throw;
  }
}

// ---------------------------------------------------------------- reports

void TVozuECFSweda::LeituraX() {
  AguardaImpressao = true;
  EnviaComando("13N", fGeracao >= 5 ? 20 : 120);
}

void TVozuECFSweda::LeituraXSerial(TStringList& Linhas) {
  Linhas.Clear();
  // "|" in place of the "N" of the printed form asks for the reading over the serial line.
  if (fGeracao == 5) ColetaRelatorioSerial("13|", Linhas);
}

void TVozuECFSweda::ReducaoZ(TDateTime DataHora) {
  std::string cmd = "14";
  if (fGeracao >= 2) cmd += "N";
  // A date of 0 stands for none, and the command then goes without the date field.
  if (DataHora != 0) cmd += FormatDateTime("ddmmyy", DataHora);
  AguardaImpressao = true;
  // Holds the first end-of-printing query back for 30 seconds. Set by hand because the delay
  // worked out in EnviaComando_ECF stops at 10, and it is left alone there when already set.
  if (fGeracao <= 4) fProximaVerificacaoImpressao = TVozuECFRelogio::now() + std::chrono::seconds(30);
  EnviaComando(cmd, 180);
  // Either state counts as finished.
  EsperaEstado({TVozuECFEstado::estLivre, TVozuECFEstado::estRequerX}, 5000);
}

void TVozuECFSweda::AbreRelatorioGerencial(int32_t Indice) {
  std::string cmd = "13S";
  // Index 0 opens the report without a name. Otherwise the printer is given the registered
  // description and not the number, so an unknown index is refused before anything is sent.
  if (Indice > 0) {
    TVozuECFRelatorioGerencial* rg = AchaRGIndice(IntToStrZero(Indice, 2));
    if (!rg) throw EVozuECFErro("Relatório Gerencial: " + IntToStrZero(Indice, 2) + " não foi cadastrado.");
    cmd += PadRight(rg->Descricao, 15);
  }
  AguardaImpressao = true;
  if (fGeracao <= 4) fProximaVerificacaoImpressao = TVozuECFRelogio::now() + std::chrono::seconds(30);
  EnviaComando(cmd, fGeracao >= 5 ? 10 : 50);
}

void TVozuECFSweda::LinhaRelatorioGerencial(const std::string& Linha, int32_t IndiceBMP) {
  (void)IndiceBMP;
  ImprimirLinhaALinha(Linha, "080");
}

void TVozuECFSweda::AbreCupomVinculado(const std::string& COO, const std::string& CodFormaPagto,
                                       const std::string& CodComprovanteNaoFiscal, double Valor) {
  (void)CodComprovanteNaoFiscal;
  (void)Valor;
  const std::string coo = Trim(COO);
  // Becomes false on an empty text or on the first character that is not a digit, which keeps
  // StrToInt from failing.
  bool numero = !coo.empty();
  for (char c : coo)
    if (c < '0' || c > '9') numero = false;
  // "000123" becomes "0123"; a number that is not numeric becomes four blanks. Kept in a field
  // because CupomVinculado opens its further copies with it.
  fDadosVinculado = (numero ? IntToStrZero(StrToInt(coo), 4) : std::string(4, ' ')) + CodFormaPagto;
  std::string cmd = "1900" + fDadosVinculado;
  if (fGeracao == 2 || fGeracao == 4 || fGeracao == 5) cmd += std::string(20, ' ') + "01";
  AguardaImpressao = true;
  EnviaComando(cmd, fGeracao >= 5 ? 5 : 10);
  EsperaEstado({TVozuECFEstado::estNaoFiscal}, 2000);
}

// Linked receipts and management reports take their lines by the same command.
void TVozuECFSweda::LinhaCupomVinculado(const std::string& Linha) { LinhaRelatorioGerencial(Linha, 0); }

// Asks the printer which document is open and closes it accordingly. With nothing open it sends
// only the query.
void TVozuECFSweda::FechaRelatorio() {
  const std::string r = EnviaComando("28");
  // A '!' in the answer marks an open document.
  if (r.find('!') == std::string::npos) return;
  // Generation 1 answers three characters earlier. The document name and code are counted from the
  // flag, so this one offset moves all three fields.
  const int32_t f = fGeracao <= 1 ? 7 : 10;
  const std::string flag = UpperCase(Campo(r, f, 1));
  const std::string doc = UpperCase(Trim(Campo(r, f + 1, 8)));
  const std::string codigo = Trim(Campo(r, f + 9, 2));
  std::string sufixo;
  if ((fGeracao == 2 && Trim(fVersao) != "1.1") || fGeracao == 3) sufixo = "NN";
  else if (fGeracao == 5) sufixo = "N";
  bool enviou = false;
  // An unfinished non-fiscal document is closed with "12", and so is a document named "VENDAS"
  // with code "08", whatever its flag.
  if ((flag != "C" && doc == "N.FISCAL") || (codigo == "08" && doc == "VENDAS")) {
    AguardaImpressao = true;
    EnviaComando("12" + sufixo, 10);
    // Generation 4 needs a second closing command, this time with "N".
    if (fGeracao == 4) {
      AguardaImpressao = true;
      EnviaComando("12N", 10);
    }
    enviou = true;
  } else if (flag != "C" && doc == "LEIT. X") {
    AguardaImpressao = true;
    EnviaComando("08", 10);
    enviou = true;
  }
  if (enviou) EsperaEstado({TVozuECFEstado::estLivre}, 2000);
}

void TVozuECFSweda::PulaLinhas(int32_t NumLinhas) {
  int32_t n = NumLinhas == 0 ? LinhasEntreCupons : NumLinhas;
  // The command carries a single digit, so 12 lines are cut to 9. A NumLinhas of 0 means
  // LinhasEntreCupons.
  n = std::clamp(n, 0, 9);
  EnviaComando((fGeracao == 1 ? "089D" : "089") + IntToStr(n));
}

void TVozuECFSweda::CortaPapel(bool CorteParcial) {
  if (MFD) EnviaComando("087");
  else TVozuECFClass::CortaPapel(CorteParcial);
}

void TVozuECFSweda::AbreGaveta() {
  const char l = fLetraModelo;
  // The command depends on the model letter, not on the generation. A refusal is not reported to
  // the caller; it costs a pause of 300 ms.
  try {
    EnviaComando(l == 'B' || l == 'C' || l == 'E' || l == 'H' ? "21" : "42");
  } catch (const std::exception&) {
    Dorme(300);
  }
}

void TVozuECFSweda::MudaHorarioVerao() { MudaHorarioVerao(!GetHorarioVerao()); }

void TVozuECFSweda::MudaHorarioVerao(bool EHorarioVerao) { EnviaComando(std::string("36") + (EHorarioVerao ? "S" : "N"), 3); }

void TVozuECFSweda::IdentificaPAF(const std::string& NomeVersao, const std::string& MD5) {
  // The MD5 goes first and the program name second, each padded to 42 characters.
  EnviaComando("57" + PadRight(MD5, 42) + PadRight(NomeVersao, 42));
}

// ---------------------------------------------------------------- readings

namespace {
// Base timeout in seconds for a fiscal memory reading. The callers add one second per day or per
// reduction: 30 days on generation 5 give 40 + 30 = 70.
int32_t TempoBaseMF(uint8_t g) { return g == 5 ? 40 : g == 2 ? 400 : 180; }
}  // namespace

void TVozuECFSweda::LeituraMemoriaFiscal(TDateTime DataInicial, TDateTime DataFinal, bool Simplificada) {
  // Only generation 5 is asked for the simplified form; others print the full reading without an
  // error.
  const std::string cmd = "16" + FormatDateTime("ddmmyy", DataInicial) + FormatDateTime("ddmmyy", DataFinal) +
                          (fGeracao == 5 && Simplificada ? "NS" : "");
  AguardaImpressao = true;
  EnviaComando(cmd, TempoBaseMF(fGeracao) + static_cast<int32_t>(DaysBetween(DataFinal, DataInicial)));
}

void TVozuECFSweda::LeituraMemoriaFiscal(int32_t ReducaoInicial, int32_t ReducaoFinal, bool Simplificada) {
  const std::string cmd = "15" + IntToStrZero(ReducaoInicial, 4) + IntToStrZero(ReducaoFinal, 4) +
                          (fGeracao == 5 && Simplificada ? "NS" : "");
  AguardaImpressao = true;
  // Reductions 10 to 30 on generation 5 wait 40 + 20 = 60 seconds.
  EnviaComando(cmd, TempoBaseMF(fGeracao) + (ReducaoFinal - ReducaoInicial));
}

void TVozuECFSweda::LeituraMemoriaFiscalSerial(TDateTime DataInicial, TDateTime DataFinal, TStringList& Linhas,
                                               bool Simplificada) {
  // The "|" after the range sends the reading to the serial line, and the "S" for the simplified
  // form follows it.
  ColetaRelatorioSerial("16" + FormatDateTime("ddmmyy", DataInicial) + FormatDateTime("ddmmyy", DataFinal) + "|" +
                            (fGeracao == 5 && Simplificada ? "S" : ""),
                        Linhas);
}

void TVozuECFSweda::LeituraMemoriaFiscalSerial(int32_t ReducaoInicial, int32_t ReducaoFinal, TStringList& Linhas,
                                               bool Simplificada) {
  ColetaRelatorioSerial("15" + IntToStrZero(ReducaoInicial, 4) + IntToStrZero(ReducaoFinal, 4) + "|" +
                            (fGeracao == 5 && Simplificada ? "S" : ""),
                        Linhas);
}

void TVozuECFSweda::LeituraMFDSerial(TDateTime DataInicial, TDateTime DataFinal, TStringList& Linhas,
                                     TVozuECFTipoDocumentoSet Documentos) {
  (void)Documentos;
  Linhas.Clear();
  if (fGeracao == 5)
    ColetaRelatorioSerial("56" + FormatDateTime("ddmmyy", DataInicial) + FormatDateTime("ddmmyy", DataFinal) + "#",
                          Linhas);
  // The pause also applies when nothing was requested.
  Dorme(300);
}

void TVozuECFSweda::LeituraMFDSerial(int32_t COOInicial, int32_t COOFinal, TStringList& Linhas,
                                     TVozuECFTipoDocumentoSet Documentos) {
  (void)Documentos;
  Linhas.Clear();
  // Receipt numbers take six digits here, while reductions take four.
  if (fGeracao == 5) ColetaRelatorioSerial("55" + IntToStrZero(COOInicial, 6) + IntToStrZero(COOFinal, 6) + "#", Linhas);
  Dorme(300);
}

}  // namespace vero::fiscal_printer

// ---------------------------------------------------------------- copies, recovery, cheques

namespace vero::fiscal_printer {

namespace {
std::string TextoVia(const std::string& AMascara, const std::string& ADoc, int32_t AVia) {
  return interno::FormatOuMascara(AMascara, {ADoc, AVia});
}
}  // namespace

// Sends the copies and closes the report, but sends no opening of its own, so
// AbreRelatorioGerencial has to come first. Lines and cuts go through the owning component.
void TVozuECFSweda::RelatorioGerencial(const TStringList& Relatorio, int32_t Vias, int32_t Indice) {
  (void)Indice;
  EcfOwner& ecf = DonoObrigatorio();
  const bool antiga = fGeracao <= 2;
  for (int32_t via = 1; via <= Vias; ++via) {
    FormMsgPinta(TextoVia(antiga ? "Enviando %s  %dª Via " : MsgRelatorio, "Relatório Gerencial", via));
    for (int i = 0; i < Relatorio.Count(); ++i) ecf.LinhaRelatorioGerencial(Relatorio[i].substr(0, Colunas), 0);
    // Feeding and cutting happen between copies only. Generations 1 and 2 go on without the pause.
    if (via < Vias) {
      ecf.PulaLinhas(0);
      ecf.CortaPapel(false);
      if (!antiga) PausarRelatorio(via);
    }
  }
  FormMsgPinta(antiga ? "Imprimindo Relatório Gerencial" : "Fechando Relatório Gerencial");
  ecf.FechaRelatorio();
}

void TVozuECFSweda::CupomVinculado(const TStringList& Relatorio, int32_t Vias) {
  // From generation 3 on the base class does the work; what follows is for printers where each
  // copy is a receipt of its own.
  if (fGeracao >= 3) {
    TVozuECFClass::CupomVinculado(Relatorio, Vias);
    return;
  }
  for (int32_t via = 1; via <= Vias; ++via) {
    FormMsgPinta(TextoVia("Enviando %s  %dª Via ", "Cupom Vinculado", via));
    for (int i = 0; i < Relatorio.Count(); ++i) LinhaCupomVinculado(Relatorio[i].substr(0, Colunas));
    if (via < Vias) {
      PulaLinhas(0);
      AguardaImpressao = true;
      // Opens the next copy with the data that AbreCupomVinculado stored, so that method must have
      // run for this receipt.
      EnviaComando("1900" + fDadosVinculado, 10);
    }
  }
  // Each copy is its own linked receipt, each closed in turn.
  for (int32_t resta = Vias; resta >= 1; --resta) {
    FechaRelatorio();
    // Three copies are closed three times, with a pause after the first two.
    if (resta > 1) PausarRelatorio(resta);
  }
}

void TVozuECFSweda::CorrigeEstadoErro(bool ReducaoZ) {
  TVozuECFClass::CorrigeEstadoErro(ReducaoZ);
  try {
    // Sets the printer's clock to the host's time once the base class has finished. A refusal is
    // ignored.
    EnviaComando("35" + FormatDateTime("hhnnssddmmyy", Now()));
  } catch (const std::exception&) {
  }
}

void TVozuECFSweda::ImprimeCheque(const std::string& Banco, double Valor, const std::string& Favorecido,
                                  const std::string& Cidade, TDateTime Data, const std::string& Observacao) {
  if (!GetChequePronto()) throw EVozuECFErro("Cheque não está posicionado");
  // A bank that is not a number becomes 1, sent as "001".
  const int nBanco = StrToIntDef(Trim(Banco), 1);
  const std::string banco = IntToStrZero(nBanco, 3);
  const std::string valor = Valor12(Valor);
  // Payee, city and currency names go ahead in their own command, since the printing command below
  // has no field for them.
  EnviaComando("44" + PadRight(Favorecido, 80) + PadRight(Cidade, 30) + PadRight("Real", 20) + PadRight("Reais", 20));
  Dorme(300);
  int ano, mes, dia;
  DecodeDate(Data, ano, mes, dia);
  // Bank, value, a blank, the note in 120 characters, "4", and the date as ddmmyyyy.
  const std::string cmd = "24" + banco + valor + " " + PadRight(Observacao, 120) + "4" + IntToStrZero(dia, 2) +
                          IntToStrZero(mes, 2) + IntToStrZero(ano, 4);
  const bool reTentar = ReTentar;
  struct Restaura {
    bool& r;
    bool v;
    ~Restaura() { r = v; }
  } restaura{ReTentar, reTentar};
  // Off while the cheque is handled; the guard above restores it on every way out.
  ReTentar = false;
  auto inicio = TVozuECFRelogio::now();
  AguardaImpressao = true;
  EnviaComando(cmd, 25);
  // Generation 2 gets the same command a second time, and the waiting time starts again from
  // there.
  if (fGeracao == 2) {
    inicio = TVozuECFRelogio::now();
    AguardaImpressao = true;
    EnviaComando(cmd, 25);
  }
  // Waits 25 seconds for the cheque to be taken out, then asks the user; each confirmation opens a
  // new window of 5 seconds.
  auto janela = std::chrono::seconds(25);
  for (;;) {
    bool presente = true;
    while (presente && TVozuECFRelogio::now() - inicio < janela) {
      Dorme(100);
      try {
        presente = GetChequePronto();
      } catch (const std::exception&) {
        // A query that fails counts as a cheque still in place, so a short link error does not end
        // the wait.
        presente = true;
      }
    }
    if (!presente) break;
    // Headless, the question answers Cancel and the wait ends.
    if (!UiHost().Pergunta("Favor remover o cheque e pressionar OK")) break;
    inicio = TVozuECFRelogio::now();
    janela = std::chrono::seconds(5);
  }
}

void TVozuECFSweda::CancelaImpressaoCheque() { EnviaComando("25"); }

std::string TVozuECFSweda::LeituraCMC7() {
  std::string res;
  // Other models give an empty text, as does an answer that does not start with ".{".
  if (MFD && fGeracao == 5) {
    const std::string r = EnviaComando("492", 13);
    // Takes off the two opening characters and the last one: ".{123}" gives "123".
    if (r.rfind(".{", 0) == 0 && r.size() >= 3) res = r.substr(2, r.size() - 3);
  }
  Dorme(100);
  return res;
}

}  // namespace vero::fiscal_printer
