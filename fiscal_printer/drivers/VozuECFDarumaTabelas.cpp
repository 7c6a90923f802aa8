// The Daruma driver's tables: tax rates, non-taxed totalisers, payment
// methods and non-fiscal receipt types, read from fixed-width slots.

#include <cctype>
#include <memory>

#include "fiscal_printer/drivers/VozuECFDaruma.h"
#include "fiscal_printer/drivers/VozuECFDarumaInterno.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/text/VozuUtilBase.h"

namespace vero::fiscal_printer {

using namespace vero::rtl;
using namespace daruma;
using vero::foundation::IntToStrZero;

namespace {

std::string Slot(const std::string& s, size_t APos, size_t ATam) {  // 1-based, clipped
  return APos >= 1 && APos - 1 < s.size() ? s.substr(APos - 1, ATam) : std::string();
}
// An empty slot, or one whose second byte is 0xFF, holds nothing.
bool Vazio(const std::string& ASlot) { return Trim(ASlot).empty() || (ASlot.size() > 1 && ASlot[1] == FF); }
double DigitosOu(const std::string& s, double ADefault) {
  const std::string t = Trim(s);
  if (t.empty()) return ADefault;
  for (char c : t)
    if (c < '0' || c > '9') return ADefault;
  return std::stod(t);
}

}  // namespace

void TVozuECFDaruma::CarregaAliquotas() {
  TVozuECFClass::CarregaAliquotas();
  if (MFD) {
    const std::string r = RetornaInfoECF("125");
    int limite = 16;
    for (int n = 16; n >= 1; --n)
      if (DigitosOu(Slot(r, 5 * (n - 1) + 2, 4), 0) > 0) {
        limite = n;
        break;
      }
    for (int n = 1; n <= limite; ++n) {
      const std::string slot = Slot(r, 5 * (n - 1) + 1, 5);
      if (Vazio(slot)) continue;
      auto* a = new TVozuECFAliquota();
      a->Indice = IntToStrZero(n, 2);
      a->Aliquota = Arred(DigitosOu(slot.substr(1), 0) / 100, 2);
      a->SetTipo(slot[0] == '0' ? 'T' : 'S');
      Aliquotas().Add(a);
    }
    return;
  }
  const std::string r = EnviaComando(std::string(1, ESC) + '\xe7');
  const size_t menos = FS2000() ? 5 : 3;
  std::string texto = r.size() > menos ? r.substr(2, r.size() - menos) : "";
  while (!texto.empty()) {
    const std::string slot = texto.substr(0, 5);
    texto.erase(0, 5);
    if (Vazio(slot)) continue;
    const double taxa = DigitosOu(FS2000() ? Slot(slot, 1, 4) : Slot(slot, 2, 4), -1);
    if (taxa < 0) continue;
    auto* a = new TVozuECFAliquota();
    a->Indice = std::string("T") + static_cast<char>(std::toupper(static_cast<unsigned char>(slot[0])));
    a->Aliquota = Arred(taxa / 100, 2);
    a->SetTipo(std::islower(static_cast<unsigned char>(slot[0])) ? 'S' : 'T');
    Aliquotas().Add(a);
  }
}

TVozuECFAliquota* TVozuECFDaruma::AchaICMSAliquota(std::string& AAliquota) {
  if (!AAliquota.empty() && (AAliquota[0] == 'T' || AAliquota[0] == 't')) {
    if (AAliquota.size() > 1 && std::isalpha(static_cast<unsigned char>(AAliquota[1])))
      AAliquota = std::string("T") + static_cast<char>(std::toupper(static_cast<unsigned char>(AAliquota[1])));
    else
      AAliquota = "T" + std::string(2 - std::min<size_t>(2, Slot(AAliquota, 2, 2).size()), '0') + Slot(AAliquota, 2, 2);
  }
  TVozuECFAliquota* r = TVozuECFClass::AchaICMSAliquota(AAliquota);
  if (!AAliquota.empty() && (AAliquota[0] == 'F' || AAliquota[0] == 'I' || AAliquota[0] == 'N')) {
    if (!MFD) {
      AAliquota = std::string(1, AAliquota[0]) + " ";
    } else {
      static const std::pair<const char*, const char*> kRegistros[] = {
          {"F1", "17"}, {"F2", "18"}, {"I1", "19"}, {"I2", "20"}, {"N1", "21"},   {"N2", "22"},
          {"FS1", "23"}, {"FS2", "24"}, {"IS1", "25"}, {"IS2", "26"}, {"NS1", "27"}, {"NS2", "28"}};
      for (const auto& [codigo, registro] : kRegistros)
        if (AAliquota == codigo) {
          AAliquota = registro;
          break;
        }
    }
  }
  return r;
}

void TVozuECFDaruma::CarregaTotalizadoresNaoTributados() {
  TVozuECFClass::CarregaTotalizadoresNaoTributados();
  if (!MFD) return;
  auto& lista = TotalizadoresNaoTributados();
  lista.Clear();
  for (const char* i : {"F1", "F2", "I1", "I2", "N1", "N2"}) {
    auto* t = lista.New();
    t->Indice = i;
    t->SetTipo('T');
  }
  for (const char* i : {"FS1", "FS2", "IS1", "IS2", "NS1", "NS2"}) {
    auto* t = lista.New();
    t->Indice = i;
    t->SetTipo('S');
  }
}

void TVozuECFDaruma::CarregaFormasPagamento() {
  TVozuECFClass::CarregaFormasPagamento();
  TVozuECFClass::CarregaComprovantesNaoFiscais();
  fListaPagamentos = std::make_unique<TVozuECFComprovantesNaoFiscais>();
  if (MFD) {
    const std::string fpg = RetornaInfoECF("126");
    const std::string cnf = RetornaInfoECF("127");
    for (int n = 1; n <= 20; ++n) {
      const std::string s = Slot(fpg, 15 * (n - 1) + 1, 15);
      if (Vazio(s)) continue;
      auto* f = FormasPagamento().New();
      f->Indice = IntToStrZero(n, 2);
      f->Descricao = Trim(s);
      f->PermiteVinculado = n != 1;
    }
    for (int n = 1; n <= 20; ++n) {
      const std::string s = Slot(cnf, 15 * (n - 1) + 1, 15);
      if (Vazio(s)) continue;
      auto* c = ComprovantesNaoFiscais().New();
      c->Indice = IntToStrZero(n, 2);
      c->Descricao = Trim(s);
      c->PermiteVinculado = false;
    }
    return;
  }
  if (FS2000()) {
    const std::string r = EnviaComando(std::string(1, ESC) + '\xea');
    for (int n = 1; n <= 32; ++n) {
      const std::string s = Slot(Slot(r, 721, 704), 22 * (n - 1) + 1, 22);
      if (Vazio(s)) continue;
      auto* f = FormasPagamento().New();
      f->Indice = IntToStrZero(n > 16 ? n + 34 : n, 2);
      f->Descricao = Trim(Slot(s, 2, 17));
      f->PermiteVinculado = s[0] == 'V';
    }
    for (int n = 1; n <= 16; ++n) {
      const std::string s = Slot(Slot(r, 33, 352), 22 * (n - 1) + 1, 22);
      if (Vazio(s)) continue;
      auto* c = ComprovantesNaoFiscais().New();
      c->Indice = std::string(1, static_cast<char>('A' + n - 1));
      c->Descricao = Trim(s);
    }
    return;
  }
  const std::string r = EnviaComando(std::string(1, ESC) + '\xee');
  for (int n = 1; n <= 16; ++n) {
    const std::string letra(1, static_cast<char>('A' + n - 1));
    const std::string s = Slot(Slot(r, 710, 288), 18 * (n - 1) + 1, 18);
    if (!Vazio(s) && UpperCase(Trim(Slot(s, 2, 17))) != "PAGAMENTO TIPO " + letra) {
      auto* f = FormasPagamento().New();
      f->Indice = letra;
      f->Descricao = Trim(Slot(s, 2, 17));
      f->PermiteVinculado = s[0] == 'V';
    }
    const std::string c = Slot(Slot(r, 22, 352), 22 * (n - 1) + 1, 22);
    if (!Vazio(c)) {
      auto* t = ComprovantesNaoFiscais().New();
      t->Indice = letra;
      t->Descricao = Trim(Slot(c, 2, 21));
      t->PermiteVinculado = false;
    }
    const std::string v = Slot(Slot(r, 374, 336), 21 * (n - 1) + 1, 21);
    if (!Vazio(v)) {
      auto* t = fListaPagamentos->New();
      t->Indice = letra;
      t->Descricao = Trim(v);
      t->PermiteVinculado = true;
    }
  }
}

TVozuECFComprovanteNaoFiscal* TVozuECFDaruma::AchaCNFVinculadoDescricao(const std::string& Descricao) {
  if (!fListaPagamentos) CarregaComprovantesNaoFiscais();
  const std::string d = Trim(UpperCase(Descricao));
  for (auto* c : *fListaPagamentos)
    if (Trim(UpperCase(c->Descricao)) == d) return c;
  return nullptr;
}

TVozuECFComprovanteNaoFiscal* TVozuECFDaruma::AchaCNFVinculadoIndice(const std::string& Indice) {
  if (!fListaPagamentos) CarregaComprovantesNaoFiscais();
  for (auto* c : *fListaPagamentos)
    if (c->Indice == Indice) return c;
  return nullptr;
}

void TVozuECFDaruma::CarregaComprovantesNaoFiscais() { CarregaFormasPagamento(); }

}  // namespace vero::fiscal_printer
