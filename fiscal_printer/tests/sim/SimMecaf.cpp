#include "fiscal_printer/tests/sim/SimMecaf.h"
#include "fiscal_printer/tests/sim/SimCampos.h"

#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <stdexcept>

namespace vero::fiscal_printer::sim {

namespace {

constexpr char STX = 0x02, ETX = 0x03, ESC = 0x1B;

// The printer's own codes for what the shared state refuses.
int CodigoMecaf(int AErro) {
  switch (AErro) {
    case ERR_OK: return 0;
    case ERR_CUPOM_FECHADO: case ERR_SEM_CNF_ABERTO: return 22;
    case ERR_CUPOM_ABERTO: return 23;
    case ERR_ALIQUOTA_NAO_PROGRAMADA: return 18;
    case ERR_AGUARDANDO_RZ: return 28;
    case ERR_ITEM_NAO_EXISTE: return 31;
    case ERR_CANCELAMENTO_JA_EFETUADO: return 32;
    case ERR_JA_SUBTOTALIZADO: return 50;
    case ERR_SEM_ITEM: return 51;
    case ERR_NAO_TOTALIZADO: return 58;
    default: return 10;
  }
}

std::string Hex2(int v) {
  char b[4];
  std::snprintf(b, sizeof b, "%02X", v & 0xFF);
  return b;
}

// A digit field; anything else is the printer's error 3.
struct TErroCampo {
  int Codigo;
};
int64_t Num(const std::string& s, size_t pos, size_t n) {
  if (pos + n > s.size()) throw TErroCampo{10};
  int64_t v = 0;
  for (size_t i = pos; i < pos + n; ++i) {
    if (s[i] < '0' || s[i] > '9') throw TErroCampo{3};
    v = v * 10 + (s[i] - '0');
  }
  return v;
}

const std::string kOK = "+0000";

std::string Erro(int c) { return "-0000" + Digitos(c, 2); }

}  // namespace

TSimMecaf::TSimMecaf(const std::string& APorta, const std::string& AVersao)
    : TSimPorta(APorta), fVersao(Preenche(AVersao, 7)) {
  fEstado.CancelaExigeItem = true;
  fEstado.NumSerie = "MC01234567";
  Inicia();
}

TSimMecaf::~TSimMecaf() { Para(); }

void TSimMecaf::Falhar(TFalhaMecaf AFalha, int AVezes) {
  std::lock_guard<std::mutex> l(fMutex);
  for (int i = 0; i < AVezes; ++i) fFalhas.push_back(AFalha);
}

void TSimMecaf::ErroNoProximo(int ACodigo) {
  std::lock_guard<std::mutex> l(fMutex);
  fErroProximo = ACodigo;
}

void TSimMecaf::RespostaNoProximo(const std::string& ATexto) {
  std::lock_guard<std::mutex> l(fMutex);
  fRespostaForcada = ATexto;
  fTemRespostaForcada = true;
}

void TSimMecaf::SetTextoLeitura(const std::string& ATexto) {
  std::lock_guard<std::mutex> l(fMutex);
  fTextoLeitura = ATexto;
}

std::vector<std::string> TSimMecaf::Quadros() {
  std::lock_guard<std::mutex> l(fMutex);
  return fQuadros;
}

void TSimMecaf::LimpaRegistro() {
  std::lock_guard<std::mutex> l(fMutex);
  fComandos.clear();
  fQuadros.clear();
}

void TSimMecaf::Recebe(std::string& buf, bool) {
  for (;;) {
    const size_t stx = buf.find(STX);
    if (stx == std::string::npos) {
      buf.clear();
      break;
    }
    buf.erase(0, stx);
    const size_t etx = buf.find(ETX);
    if (etx == std::string::npos) break;
    const std::string quadro = buf.substr(0, etx + 1);
    buf.erase(0, etx + 1);
    if (quadro.size() < 4 || quadro[1] != ESC || quadro[2] != '$') continue;  // not a command frame
    const std::string cmd = quadro.substr(3, quadro.size() - 4);
    std::string resposta;
    bool silencio = false, dividida = false, lixo = false;
    {
      std::lock_guard<std::mutex> l(fMutex);
      fQuadros.push_back(quadro);
      fComandos.push_back(cmd);
      if (!fFalhas.empty()) {
        silencio = fFalhas.front() == TFalhaMecaf::Silencio;
        dividida = fFalhas.front() == TFalhaMecaf::Dividida;
        lixo = fFalhas.front() == TFalhaMecaf::Lixo;
        fFalhas.pop_front();
      }
      if (fTemRespostaForcada) {
        resposta = fRespostaForcada;
        fTemRespostaForcada = false;
      } else {
        resposta = Responde(cmd);
      }
    }
    if (!silencio) Escreve((lixo ? std::string("\xFF\x00+-", 4) : std::string()) + STX + resposta + ETX, dividida);
  }
}

std::string TSimMecaf::Status() const {
  const TEstadoFiscal& e = fEstado;
  int s1 = 0, s2 = 0, s3 = 0, s4 = 0;
  if (e.CupomAberto()) s1 |= 0x01;
  const TData& h = e.Relogio();
  if (!e.UltimaZ.Vazia() && e.UltimaZ.DDMMAA() == h.DDMMAA()) s1 |= 0x04;
  if (e.RequerZ()) s1 |= 0x20;
  if (e.HorarioVerao) s1 |= 0x40;
  if (fGaveta) s2 |= 0x02;
  if (fPoucoPapel) s2 |= 0x40;
  if (fChequePronto) s3 |= 0x04;
  if (fRequerX) s3 |= 0x80;
  if (e.EmPagamento()) s4 |= 0x02;
  return kOK + Hex2(s1) + "00" + Hex2(s2) + Hex2(s3) + Hex2(s4);
}

std::string TSimMecaf::Registrador(int n) {
  TEstadoFiscal& e = fEstado;
  if (n >= 0 && n <= 15)
    return kOK + Digitos(n < static_cast<int>(e.Aliquotas.size()) ? e.Aliquotas[static_cast<size_t>(n)].Total : 0, 15);
  if (n >= 50 && n <= 81) {
    std::string desc;
    int64_t total = 0;
    if (n < 66 && n - 50 < static_cast<int>(e.Formas.size())) {
      desc = e.Formas[static_cast<size_t>(n - 50)].Descricao;
      total = e.Formas[static_cast<size_t>(n - 50)].Total;
    } else if (n >= 66 && n - 66 < static_cast<int>(e.CNFs.size())) {
      desc = e.CNFs[static_cast<size_t>(n - 66)].Descricao;
      total = e.CNFs[static_cast<size_t>(n - 66)].Total;
    }
    return kOK + Preenche(desc, 16) + Digitos(total, 15);
  }
  int relatorio = 0;
  switch (n) {
    case 32: return kOK + Digitos(e.Dia.I, 15);
    case 33: return kOK + Digitos(e.Dia.N, 15);
    case 34: return kOK + Digitos(e.Dia.F, 15);
    case 36: return kOK + Digitos(e.Dia.Descontos, 15);
    case 37: return kOK + Digitos(e.Dia.Acrescimos, 15);
    case 38: return kOK + Digitos(e.Dia.Cancelamentos, 15);
    case 39: return kOK + Digitos(e.GT, 19);
    case 40: return kOK + Digitos(e.Dia.VendaBruta, 19);
    case 41: return kOK + Digitos(e.COO, 6);
    case 42: return kOK + Digitos(e.CRZ, 4);
    case 43: return kOK + Digitos(e.CRO, 4);
    case 47: return kOK + fVersao;
    case 48: return kOK + Digitos(e.NumECF, 6);
    case 49: return kOK + Preenche(e.NumSerie, 10);
    case 82: return kOK + Digitos(e.CCF, 6) + Digitos(e.Z.COO + 1, 6);
    case 83: return kOK + e.UltimaZ.DDMMAA();
    case 84:
      if (e.RelatorioAberto()) relatorio |= 0x01;
      if (e.Arredonda) relatorio |= 0x40;
      return kOK + Hex2(relatorio);
    case 86: {
      int baixas = 0, altas = 0;
      for (size_t i = 0; i < e.Aliquotas.size() && i < 16; ++i)
        if (e.Aliquotas[i].ISS) (i < 8 ? baixas : altas) |= 1 << (i % 8);
      return kOK + "00" + Hex2(altas) + Hex2(baixas);
    }
    case 87: return kOK + Digitos(0, 45);
    case 88: return kOK + Preenche(e.CNPJ, 18) + Preenche(e.IE, 15);
    case 96: return kOK + Digitos(e.SubTotal(), 15);
    case 97: {
      const int64_t saldo = e.TotalPago() - e.SubTotal();
      return kOK + Digitos(saldo, 15) + (saldo < 0 ? "-" : "+");
    }
    default: return Erro(2);
  }
}

std::string TSimMecaf::Responde(const std::string& c) {
  TEstadoFiscal& e = fEstado;
  const std::string n2 = c.substr(0, 2);
  // Reads answer whatever else is set up.
  if (n2 == "32") return Status();
  if (n2 == "33") {
    const TData& h = e.Relogio();
    char b[32];
    std::snprintf(b, sizeof b, "%02d/%02d/%02d %02d:%02d:%02d", h.Dia, h.Mes, h.Ano % 100, h.Hora, h.Minuto,
                  h.Segundo);
    return kOK + b;
  }
  if (n2 == "34" && c.size() == 5 && c[2] == 'M') {
    try {
      return Registrador(static_cast<int>(Num(c, 3, 2)));
    } catch (const TErroCampo& f) {
      return Erro(f.Codigo);
    }
  }
  if (c == "30") {
    std::string r = kOK;
    for (size_t i = 0; i < 16; ++i) r += Digitos(i < e.Aliquotas.size() ? e.Aliquotas[i].Centesimos : 0, 4);
    return r;
  }
  if (c == "31") {
    std::string r = kOK + std::string(346, '0') + Digitos(e.GNF, 4);
    return r;
  }

  if (fErroProximo >= 0) {
    const int codigo = fErroProximo;
    fErroProximo = -1;
    return Erro(codigo);
  }
  if (fSemPapel) return Erro(33);
  const std::string ok = kOK + (fPoucoPapel ? "01" : "00");
  auto resultado = [&](int AErro) { return AErro ? Erro(CodigoMecaf(AErro)) : ok; };

  try {
    if (c == "150") return resultado(e.LeituraX());
    if (c == "151") return resultado(e.AbreRelatorio(1));
    if (c == "160") return resultado(e.ReducaoZ());
    if (c.rfind("260", 0) == 0) {
      // Text lines print inside a non-fiscal receipt too.
      if (e.NaoFiscalAberto()) {
        e.Impresso.push_back(c.substr(3));
        return ok;
      }
      return resultado(e.LinhaRelatorio(c.substr(3)));
    }
    if (c.rfind("240", 0) == 0) {
      if (c != std::string("240\x14P")) return Erro(10);
      fGaveta = true;
      return ok;
    }
    if (c == "011") {
      fChequePronto = true;
      return ok;
    }
    if (n2 == "10") return resultado(e.AbreCupom(c.substr(2)));
    if (n2 == "11") {
      const bool nova = fVersao.find("201") != std::string::npos || fVersao.find("301") != std::string::npos ||
                        fVersao.find("400") != std::string::npos || fVersao.find("302") != std::string::npos;
      size_t p = 2;
      int64_t qtd = 0, precoMil = 0;
      if (nova) {
        if (c[p] == '-') ++p;
        qtd = Num(c, p, 6);
        precoMil = Num(c, p + 6, 11) * 10;
        p += 17;
      } else {
        const char prefixo = c[p++];
        if (prefixo != 'G' && prefixo != 'H') return Erro(10);
        qtd = Num(c, p, 7);
        precoMil = Num(c, p + 7, 11) * (prefixo == 'G' ? 10 : 1);
        p += 18;
      }
      const size_t fimAliq = c.find_first_of("%&", p);
      if (fimAliq == std::string::npos) return Erro(5);
      const std::string aliq = c.substr(p, fimAliq - p);
      std::string codigo;
      if (aliq.size() == 3 && aliq[0] == 'T')
        codigo = Digitos(Num(aliq, 1, 2) + 1, 2);
      else if (aliq == "F00" || aliq == "FF")
        codigo = "FF";
      else if (aliq == "I00" || aliq == "II")
        codigo = "II";
      else if (aliq == "N00" || aliq == "NN")
        codigo = "NN";
      else
        return Erro(14);
      p = fimAliq;
      const int64_t bruto = (qtd * precoMil + (e.Arredonda ? 5000 : 0)) / 10000;
      int64_t desconto = 0;
      if (c[p] == '%') {
        desconto = (bruto * Num(c, p + 1, 4) + 5000) / 10000;
        p += 5;
      } else {
        desconto = Num(c, p + 1, 15);
        p += 16;
      }
      if (p + 16 > c.size()) return Erro(10);
      const int linhas = static_cast<int>(Num(c, p + 15, 1));
      const std::string descricao = c.substr(p + 16);
      if (descricao.size() != static_cast<size_t>(linhas == 0 ? 20 : 38 * linhas)) return Erro(10);
      return resultado(e.VendeItem(codigo, qtd, precoMil, desconto, 0, descricao));
    }
    if (n2 == "12") return resultado(e.CancelaItem(static_cast<int>(Num(c, 2, 3))));
    if (n2 == "06") {
      const bool acrescimo = c.size() > 2 && c[2] == '@';
      const size_t p = acrescimo ? 3 : 2;
      if (c.size() != p + 16 || c[p] != '&') return Erro(5);
      const int64_t v = Num(c, p + 1, 15);
      return resultado(e.Subtotaliza(acrescimo ? v : -v));
    }
    if (n2 == "07") {
      const int forma = static_cast<int>(Num(c, 2, 2));
      const int64_t v = Num(c, 4, 15);
      const std::string resto = c.substr(19);
      if (!resto.empty() && resto.size() > 1) {
        if ((resto[0] == '2' && resto.size() != 41) || (resto[0] == '4' && resto.size() != 81) ||
            (resto[0] != '2' && resto[0] != '4'))
          return Erro(10);
      }
      if (v == 0) return ok;  // change, in the given method; the closing books it
      return resultado(e.Pagamento(forma + 1, v));
    }
    if (n2 == "08") {
      if (c.size() < 6 || c[2] != 'S') return Erro(10);
      const size_t n = static_cast<size_t>(Num(c, 3, 3));
      if (c.size() != 6 + n) return Erro(10);
      return resultado(e.FechaCupom(c.substr(6)));
    }
    if (c == "14") return resultado(e.CancelaCupom());
    if (c == "22") return resultado(e.AbreNaoFiscal());
    if (n2 == "23") {
      const int tot = static_cast<int>(Num(c, 2, 2));
      if (tot < 16 || c.size() != 35 || c[19] != '&') return Erro(10);
      return resultado(e.ItemNaoFiscal(tot - 15, Num(c, 4, 15)));
    }
    if (c == "21") {
      if (e.NaoFiscalAberto()) return resultado(e.FechaNaoFiscal());
      if (e.RelatorioAberto()) return resultado(e.FechaRelatorio());
      return Erro(22);
    }
    if (c == "25") return resultado(e.CancelaNaoFiscal());
    if (c == "20") return resultado(e.AbreVinculado());
    const size_t tamanhoLeitura = n2 == "17" || n2 == "36" ? 14 : 10;
    if (n2 == "17" || n2 == "18") {
      if (c.size() != tamanhoLeitura) return Erro(10);
      Num(c, 2, tamanhoLeitura - 2);
      e.Impresso.push_back("LEITURA MF " + c.substr(2));
      return ok;
    }
    if (n2 == "36" || n2 == "37") {
      if (c.size() != tamanhoLeitura) return Erro(10);
      Num(c, 2, tamanhoLeitura - 2);
      return kOK + fTextoLeitura;
    }
    if (n2 == "27") {
      if (c == "27+") {
        if (e.HorarioVerao) return Erro(26);
        e.HorarioVerao = true;
      } else if (c == "27-") {
        if (!e.HorarioVerao) return Erro(27);
        e.HorarioVerao = false;
      } else {
        return Erro(10);
      }
      return ok;
    }
    if (n2 == "50" && c.size() == 3) {
      e.Arredonda = c[2] == '1';
      return ok;
    }
    if (n2 == "46") {
      if (c.size() != 11) return Erro(10);
      const size_t pos = static_cast<size_t>(Num(c, 2, 2));
      if (pos > 15) return Erro(18);
      if (e.Aliquotas.size() <= pos) e.Aliquotas.resize(pos + 1);
      e.Aliquotas[pos] = {static_cast<int>(Num(c, 4, 4)), Num(c, 8, 3) == 1, 0};
      return ok;
    }
    if (n2 == "29") {
      if (c.size() != 20) return Erro(10);
      const size_t pos = static_cast<size_t>(Num(c, 2, 2));
      if (pos > 31) return Erro(10);
      const std::string desc = c.substr(4);
      if (pos < 16) {
        if (e.Formas.size() <= pos) e.Formas.resize(pos + 1);
        e.Formas[pos].Descricao = desc;
      } else {
        if (e.CNFs.size() <= pos - 16) e.CNFs.resize(pos - 15);
        e.CNFs[pos - 16].Descricao = desc;
      }
      return ok;
    }
    if (n2 == "02") {
      if (!fChequePronto) return Erro(46);
      fChequePronto = false;
      e.Impresso.push_back("CHEQUE " + c.substr(2));
      return ok;
    }
    if (c == "04") {
      fChequePronto = false;
      return ok;
    }
  } catch (const TErroCampo& f) {
    return Erro(f.Codigo);
  }
  return Erro(2);
}

}  // namespace vero::fiscal_printer::sim
