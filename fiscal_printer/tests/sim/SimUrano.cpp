#include "fiscal_printer/tests/sim/SimUrano.h"
#include "fiscal_printer/tests/sim/SimCampos.h"

#include <chrono>
#include <cstdio>
#include <stdexcept>

namespace vero::fiscal_printer::sim {

namespace {

constexpr char ESC = 0x1B;
const std::string kFim = "XXXXX";

int64_t Num(const std::string& s) {
  int64_t v = 0;
  bool algum = false;
  for (char c : s) {
    if (c == ' ') continue;
    if (c < '0' || c > '9') throw std::invalid_argument("not a number: " + s);
    v = v * 10 + (c - '0');
    algum = true;
  }
  if (!algum) throw std::invalid_argument("empty number");
  return v;
}

std::string Dir(const std::string& s, size_t n) {  // right-aligned in n
  return s.size() >= n ? s.substr(0, n) : std::string(n - s.size(), ' ') + s;
}
// An amount in cents as the registers show it: a point before the cents.
std::string Valor(int64_t c) {
  char b[32];
  std::snprintf(b, sizeof b, "%lld.%02lld", static_cast<long long>(c / 100), static_cast<long long>(c % 100));
  return Dir(b, 21);
}
std::string Dois(int v) {
  char b[8];
  std::snprintf(b, sizeof b, "%02d", v % 100);
  return b;
}

}  // namespace

uint8_t RetornoUrano(int e) {
  switch (e) {
    case ERR_OK: return '!';
    case ERR_CUPOM_ABERTO: return '4';
    case ERR_CUPOM_FECHADO: return '5';
    case ERR_ALIQUOTA_NAO_PROGRAMADA: return '$';
    case ERR_ITEM_NAO_EXISTE: return 'T';
    case ERR_CANCELAMENTO_JA_EFETUADO: return '?';
    case ERR_FPG_NAO_PROGRAMADA: return 'a';
    case ERR_AGUARDANDO_RZ: return '2';
    case ERR_DESCONTO_MAIOR:
    case ERR_DESCONTO_ITEM_MAIOR: return ',';
    case ERR_NAO_TOTALIZADO: return '6';
    case ERR_JA_SUBTOTALIZADO: return '7';
    case ERR_SEM_ITEM: return 'S';
    default: return '4';
  }
}

TSimUrano::TSimUrano(const std::string& APorta) : TSimPorta(APorta) {
  fEstado.NumSerie = "UR0306BR000000012345";
  Inicia();
}

TSimUrano::~TSimUrano() { Para(); }

void TSimUrano::Falhar(TFalhaUrano AFalha, int AVezes) {
  std::lock_guard<std::mutex> l(fMutex);
  for (int i = 0; i < AVezes; ++i) fFalhas.push_back(AFalha);
}
void TSimUrano::RetornoNoProximo(uint8_t ACodigo) {
  std::lock_guard<std::mutex> l(fMutex);
  fRetornoProximo = ACodigo;
}
void TSimUrano::RegistradorNoProximo(const std::string& ATexto) {
  std::lock_guard<std::mutex> l(fMutex);
  fTemRegistradorProximo = true;
  fRegistradorProximo = ATexto;
}
void TSimUrano::SetLeituraMF(const std::string& ATexto) {
  std::lock_guard<std::mutex> l(fMutex);
  fLeituraMF = ATexto;
}

void TSimUrano::Recebe(std::string& buf, bool) {
  for (;;) {
    const size_t ini = buf.find(std::string(1, ESC) + "f");
    if (ini == std::string::npos) {
      if (!buf.empty() && buf.back() != ESC) buf.clear();
      break;
    }
    buf.erase(0, ini);
    const size_t fim = buf.find(kFim, 2);
    if (fim == std::string::npos) break;
    const std::string cmd = buf.substr(2, fim + kFim.size() - 2);
    buf.erase(0, fim + kFim.size());

    std::unique_lock<std::mutex> l(fMutex);
    Registra(cmd);
    const bool bruto = cmd == "23" + kFim || cmd.rfind("27", 0) == 0;
    bool dividida = false, curta = false;
    if (!fFalhas.empty()) {
      const TFalhaUrano f = fFalhas.front();
      fFalhas.pop_front();
      if (f == TFalhaUrano::Silencio) continue;
      dividida = f == TFalhaUrano::Dividida;
      curta = f == TFalhaUrano::Curta;
    }
    std::string r;
    if (fRetornoProximo && !bruto) {
      r = std::string(1, static_cast<char>(fRetornoProximo));
      fRetornoProximo = 0;
    } else {
      r = Responde(cmd);
    }
    l.unlock();
    if (curta) r = r.substr(0, 1 + (r.size() - 1) / 2);
    Escreve(r, dividida);
  }
}

std::string TSimUrano::Registrador(int n) {
  TEstadoFiscal& e = fEstado;
  const auto txt = [](const std::string& s) { return Dir(s, 21); };
  const auto cont = [&](int v) { return txt(std::to_string(v)); };
  switch (n) {
    case 0: return Valor(e.SubTotal());
    case 1: return Valor(e.GT);
    case 2: return Valor(e.Dia.Cancelamentos);
    case 4: return Valor(e.Dia.Descontos);
    case 5: return Valor(e.Dia.Acrescimos);
    case 13: return Valor(e.Dia.I);
    case 14: return Valor(e.Dia.N);
    case 15: return Valor(e.Dia.F);
    case 17: return cont(e.Z.COO + 1);
    case 18: return cont(e.COO);
    case 20: return cont(e.GNF);
    case 23: return cont(e.CRO);
    case 24: return cont(e.CRZ);
    case 25: return txt(e.NumSerie);
    case 26: return cont(e.NumECF);
    case 27: return Preenche(Dois(e.Relogio().Dia) + "/" + Dois(e.Relogio().Mes) + "/" + Dois(e.Relogio().Ano), 21);
    case 28:
      return Preenche(Dois(e.Relogio().Hora) + ":" + Dois(e.Relogio().Minuto) + ":" + Dois(e.Relogio().Segundo), 21);
    case 30: return txt(e.CNPJ);
    case 31: return txt(e.IE);
    case 32: return Valor(e.GT - e.Dia.VendaBruta);
    case 97: return txt("URANO 1.03");
    default: break;
  }
  if (n >= 6 && n <= 12) {
    const size_t i = static_cast<size_t>(n - 6);
    return Valor(i < e.Aliquotas.size() ? e.Aliquotas[i].Total : 0);
  }
  if (n >= 34 && n <= 40) {
    const size_t i = static_cast<size_t>(n - 34);
    if (i >= e.Aliquotas.size()) return Dir("0,00", 21);
    const int c = e.Aliquotas[i].Centesimos;
    return Preenche(Dois(c / 100) + "," + Dois(c % 100), 21);
  }
  if (n >= 42 && n <= 51) {
    const size_t i = static_cast<size_t>(n - 42);
    return Preenche(i < e.Formas.size() ? e.Formas[i].Descricao : "", 21);
  }
  if (n >= 52 && n <= 61) {
    const size_t i = static_cast<size_t>(n - 52);
    return Valor(i < e.Formas.size() ? e.Formas[i].Total : 0);
  }
  if (n >= 62 && n <= 76) {
    const size_t i = static_cast<size_t>(n - 62);
    return Preenche(i < e.CNFs.size() ? e.CNFs[i].Descricao : "", 21);
  }
  return std::string(21, ' ');
}

std::string TSimUrano::Responde(const std::string& c) {
  TEstadoFiscal& e = fEstado;
  const auto ret = [](int erro) { return std::string(1, static_cast<char>(RetornoUrano(erro))); };
  const auto comeca = [&](const char* p) { return c.rfind(p, 0) == 0; };
  const std::string corpo = c.substr(0, c.size() - kFim.size());
  try {
    if (c == "23" + kFim) {
      if (e.RequerZ()) return "2";
      if (e.RelatorioAberto()) return "}";
      if (e.EmPagamento()) return "x";
      if (e.CupomAberto() || e.NaoFiscalAberto()) return "w";
      return "v";
    }
    if (c == "271" + kFim) return fPoucoPapel ? "1" : "0";
    if (comeca("27")) return "0";
    if (comeca("24") && corpo.size() == 4 && fTemRegistradorProximo) {
      fTemRegistradorProximo = false;
      return "!" + fRegistradorProximo;
    }
    if (comeca("24") && corpo.size() == 4) return "!" + Registrador(static_cast<int>(Num(corpo.substr(2))));
    if (corpo == "00") return ret(e.AbreCupom(""));
    if (comeca("01") && corpo.size() >= 2 + 13 + 66 + 7 + 9 + 3) {
      const std::string desc = corpo.substr(15, 66);
      const std::string q = corpo.substr(81, 7);
      const std::string preco = corpo.substr(88, 9);
      const std::string aliq = corpo.substr(97, corpo.size() - 97 - 3);
      const char tipo = corpo.back();
      int64_t qm, pm;
      if (tipo == '0') {
        qm = Num(q) * 1000;
        pm = Num(preco) * 10;
      } else if (tipo == '2' && q[3] == ',') {
        qm = Num(q.substr(0, 3)) * 1000 + Num(q.substr(4, 3));
        pm = Num(preco);
      } else {
        return "c";
      }
      std::string cod;
      if (aliq == "16") cod = "FF";
      else if (aliq == "17") cod = "II";
      else if (aliq == "18") cod = "NN";
      else if (aliq.size() == 2) cod = Dois(static_cast<int>(Num(aliq)) + 1);
      else return "*";
      return ret(e.VendeItem(cod, qm, pm, 0, 0, desc));
    }
    if (comeca("030") && corpo.size() > 29)
      return ret(e.DescontoItem(e.NumUltimoItem(), false, Num(corpo.substr(29))));
    if ((comeca("090") || comeca("100")) && corpo.size() == 23) {
      const int64_t v = Num(corpo.substr(13));
      return ret(e.Subtotaliza(comeca("090") ? v : -v));
    }
    if (comeca("04") && corpo.size() == 2 + 2 + 17 + 11 + 1) {
      if (!e.CupomAberto() && !e.NaoFiscalAberto()) return "5";
      // A receipt not yet totalled is totalled by its first payment.
      if (e.CupomAberto() && !e.EmPagamento()) e.Subtotaliza(0);
      return ret(e.Pagamento(static_cast<int>(Num(corpo.substr(2, 2))) + 1, Num(corpo.substr(21, 11))));
    }
    if (comeca("34")) return "!";
    if (comeca("170")) {
      e.Impresso.push_back(corpo.substr(3));
      return "!";
    }
    if (comeca("050")) return ret(e.FechaCupom(""));
    if (comeca("081")) return ret(e.CupomAberto() ? ERR_CUPOM_ABERTO : e.CancelaCupom());
    if (comeca("07")) return ret(e.CupomAberto() ? e.CancelaCupom() : ERR_CUPOM_FECHADO);
    if (comeca("02") && corpo.size() == 27) return ret(e.CancelaItem(static_cast<int>(Num(corpo.substr(24, 3)))));
    if (comeca("41") && corpo.size() == 2 + 2 + 20 + 9) {
      if (!e.NaoFiscalAberto())
        if (int r = e.AbreNaoFiscal()) return ret(r);
      return ret(e.ItemNaoFiscal(static_cast<int>(Num(corpo.substr(2, 2))) + 1, Num(corpo.substr(24, 9))));
    }
    if (corpo == "19") return "!";
    if (corpo == "110") return ret(e.LeituraX());
    if (corpo == "111") return ret(e.ReducaoZ());
    if (comeca("06") && corpo.size() == 2 + 480) {
      std::string bloco = corpo.substr(2);
      bloco.erase(bloco.find_last_not_of(std::string(" \0", 2)) + 1);
      return ret(e.LinhaRelatorio(bloco));
    }
    if (corpo == "4400000001") return ret(e.AbreVinculado());
    if (comeca("12")) return ret(e.FechaRelatorio());
    if (comeca("200") && corpo.size() == 5) return "!";
    if ((comeca("160") || comeca("161")) && corpo.size() == 23) return "!";
    if (comeca("16") && corpo.size() == 22) return "!" + fLeituraMF;
  } catch (const std::invalid_argument&) {
    return "b";
  }
  return "8";
}

}  // namespace vero::fiscal_printer::sim
