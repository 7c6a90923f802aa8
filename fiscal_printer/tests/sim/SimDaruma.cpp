#include "fiscal_printer/tests/sim/SimDaruma.h"
#include "fiscal_printer/tests/sim/SimCampos.h"


namespace vero::fiscal_printer::sim {

namespace {

constexpr char ESC = 0x1B, FS = 0x1C, GS = 0x1D, CR = 0x0D;
constexpr char FF = static_cast<char>(0xFF);

int64_t Num(const std::string& s) {
  int64_t v = 0;
  for (char c : s) {
    if (c < '0' || c > '9') throw std::invalid_argument("not a number: " + s);
    v = v * 10 + (c - '0');
  }
  return v;
}
// Cursor over a command's parameters; a short command throws.
struct TLeitor {
  const std::string& s;
  size_t p;
  std::string Le(size_t n) {
    if (p + n > s.size()) throw std::invalid_argument("short command");
    std::string r = s.substr(p, n);
    p += n;
    return r;
  }
  std::string AteFF() {
    const size_t f = s.find(FF, p);
    if (f == std::string::npos) throw std::invalid_argument("text without 0xFF");
    std::string r = s.substr(p, f - p);
    p = f + 1;
    return r;
  }
};
std::string Hex1(int v) { return std::string(1, "0123456789ABCDEF"[v & 15]); }

}  // namespace

uint8_t XorDaruma(const std::string& ABytes) {
  uint8_t x = 0;
  for (unsigned char c : ABytes) x ^= c;
  return x;
}

TSimDaruma::TSimDaruma(const std::string& APorta, TDialetoDaruma ADialeto, const std::string& AModeloMFD)
    : TSimPorta(APorta), fDialeto(ADialeto), fModeloMFD(AModeloMFD) {
  Inicia(30);
}

TSimDaruma::~TSimDaruma() { Para(); }

void TSimDaruma::Falhar(TFalhaDaruma AFalha, int AVezes) {
  std::lock_guard<std::mutex> l(fMutex);
  for (int i = 0; i < AVezes; ++i) fFalhas.push_back(AFalha);
}

void TSimDaruma::ErroNoProximo(int AErro, int AEstendido, int AAviso, int AVezes) {
  std::lock_guard<std::mutex> l(fMutex);
  for (int i = 0; i < AVezes; ++i) fErros.push_back({AErro, AEstendido, AAviso});
}

void TSimDaruma::SetFirmware(const std::string& AValue) {
  std::lock_guard<std::mutex> l(fMutex);
  fFirmware = AValue;
}

std::vector<std::string> TSimDaruma::Quadros() {
  std::lock_guard<std::mutex> l(fMutex);
  return fQuadros;
}
void TSimDaruma::LimpaRegistro() {
  std::lock_guard<std::mutex> l(fMutex);
  fComandos.clear();
  fQuadros.clear();
}

// The frames carry no length: a command ends at a pause of the line (the
// driver writes each frame at once), then by its CR or its checksum.
void TSimDaruma::Recebe(std::string& buf, bool AQuieto) {
  if (!AQuieto) return;
  std::string quadro;
  quadro.swap(buf);
  std::string cmd;
  const bool comXor = quadro[0] == FS || (quadro.size() >= 2 && quadro[0] == GS && quadro[1] == 0x06);
  if (comXor) {
    std::string q = quadro;
    if (q.size() >= 3 && q.back() == '\0' && q[0] == FS) {
      const char s = q[q.size() - 2];
      if ((s == 0x1B || s == 0x1C || s == 0x1D) && XorDaruma(q.substr(0, q.size() - 2)) == static_cast<uint8_t>(s))
        q.pop_back();
    }
    if (q.size() < 2 || XorDaruma(q.substr(0, q.size() - 1)) != static_cast<uint8_t>(q.back())) {
      ++fSomasErradas;
      std::lock_guard<std::mutex> l(fMutex);
      fQuadros.push_back(quadro);
      return;  // a bad checksum goes unanswered
    }
    cmd = q.substr(0, q.size() - 1);
  } else {
    if (quadro.back() != CR) return;
    cmd = quadro.substr(0, quadro.size() - 1);
  }
  Trata(cmd, quadro);
}

void TSimDaruma::Trata(const std::string& ACmd, const std::string& AQuadro) {
  TFalhaDaruma falha{};
  bool temFalha = false;
  {
    std::lock_guard<std::mutex> l(fMutex);
    Registra(ACmd);
    fQuadros.push_back(AQuadro);
    const bool status = ACmd.size() >= 1 && ACmd[0] == GS;
    if (!status && !fFalhas.empty()) {
      falha = fFalhas.front();
      fFalhas.pop_front();
      temFalha = true;
    }
  }
  const std::string r = Responde(ACmd);
  if (r.empty()) return;
  if (!temFalha) return Escreve(r, false);
  switch (falha) {
    case TFalhaDaruma::Silencio: return;
    case TFalhaDaruma::Lixo: return Escreve("\x11\x13garbage" + r, false);
    case TFalhaDaruma::Dividida: return Escreve(r, true);
    case TFalhaDaruma::SemCR: return Escreve(r.substr(0, r.size() - 1), false);
  }
}

std::string TSimDaruma::Responde(const std::string& ACmd) {
  std::lock_guard<std::mutex> l(fMutex);
  try {
    if (ACmd.empty()) return "";
    if (ACmd[0] == GS) return ACmd.size() >= 2 ? StatusGS(ACmd[1]) : "";
    // The detail-memory models answer the older ESC queries with an empty answer.
    if (ACmd.size() >= 2 && ACmd[0] == ESC && ACmd[1] == '\xdc') {  // tax rate: every dialect takes the ESC form
      const bool iss = ACmd.size() > 2 && ACmd[2] == 'S';
      const int erro = fEstado.ProgramaAliquota(static_cast<int>(Num(ACmd.substr(iss ? 3 : 2, 4))), iss);
      return erro ? std::string(":E18\r") : std::string(":") + CR;
    }
    if (fDialeto == TDialetoDaruma::MFD) return ACmd[0] == FS ? RespostaFS(ACmd) : std::string(":") + CR;
    return ACmd[0] == ESC ? RespostaESC(ACmd) : ":E16\r";
  } catch (const std::invalid_argument&) {
    return fDialeto == TDialetoDaruma::MFD ? std::string(":16195000") + CR : std::string(":E16\r");
  }
}

void TSimDaruma::Codigos(int AErroFiscal, int& AErro, int& AEstendido) {
  switch (AErroFiscal) {
    case ERR_CUPOM_ABERTO: AErro = 10, AEstendido = 78; break;
    case ERR_CUPOM_FECHADO: AErro = 11, AEstendido = 82; break;
    case ERR_ALIQUOTA_NAO_PROGRAMADA: AErro = 18, AEstendido = 90; break;
    case ERR_FPG_NAO_PROGRAMADA: AErro = 38, AEstendido = 118; break;
    case ERR_SEM_ITEM: case ERR_ITEM_NAO_EXISTE: AErro = 15, AEstendido = 94; break;
    case ERR_DESCONTO_MAIOR: case ERR_DESCONTO_ITEM_MAIOR: AErro = 24, AEstendido = 100; break;
    case ERR_NAO_TOTALIZADO: AErro = 39, AEstendido = 114; break;
    case ERR_AGUARDANDO_RZ: AErro = 23, AEstendido = 88; break;
    case ERR_CANCELAMENTO_JA_EFETUADO: AErro = 12, AEstendido = 122; break;
    case ERR_SEM_CNF_ABERTO: AErro = 11, AEstendido = 83; break;
    case ERR_CNF_NAO_PROGRAMADO: AErro = 30, AEstendido = 130; break;
    default: AErro = 16, AEstendido = 14; break;
  }
}

std::string TSimDaruma::StatusGS(char AComando) {
  const bool imprimindo = fImprimindo > 0;
  if (imprimindo) --fImprimindo;
  if (AComando == 0x08) return std::string(":") + CR;  // after activation
  if (AComando == 0x06) {  // MFD: char 5 bit 3 blocked, bit 2 Z due; char 7 bit 0 printing
    return std::string(":") + "000" + Hex1(fEstado.RequerZ() ? 4 : 0) + "0" + Hex1(imprimindo ? 1 : 0) + "0" + CR;
  }
  if (AComando == 0x05) {  // FS-2000: char 5 bit 1 X done; char 6 bit 0 finished
    return std::string(":") + "000" + Hex1(2) + Hex1(imprimindo ? 0 : 1) + "00" + CR;
  }
  // ESC dialect: char 3 bit 1 Z due; char 5 bit 2 in sale; char 7 bit 2 X done; char 9 bit 0 printing
  return std::string(":") + "0" + Hex1(fEstado.RequerZ() ? 2 : 0) + "0" + Hex1(fEstado.CupomAberto() ? 4 : 0) + "0" +
         Hex1(4) + "0" + Hex1(imprimindo ? 1 : 0) + CR;
}

void TSimDaruma::RegistradorNoProximo(const std::string& ATexto) {
  std::lock_guard<std::mutex> l(fMutex);
  fTemRegistradorProximo = true;
  fRegistradorProximo = ATexto;
}

std::string TSimDaruma::Registrador(int n) {
  if (fTemRegistradorProximo) {
    fTemRegistradorProximo = false;
    return fRegistradorProximo;
  }
  const TEstadoFiscal& e = fEstado;
  const TData& r = e.Relogio();
  switch (n) {
    case 1: return Digitos(e.GT, 18);
    case 2: return Digitos(e.GTInicial, 18);
    case 23: return Digitos(e.CRO, 4);
    case 24: return Digitos(e.CRZ, 4);
    case 25: return Digitos(9999 - e.CRZ, 4);
    case 26: return Digitos(e.COO, 6);
    case 28: return Digitos(e.GNF, 6);
    case 30: return Digitos(e.CCF, 6);
    case 46: return e.CupomAberto() || e.COO > 0 ? "1" : "0";
    case 47: return Digitos(e.SubTotal(), 12);
    case 48: return Digitos(e.TotalPago(), 12);
    case 50: return Digitos(e.COO > 0 ? e.COO - 1 : 0, 6);
    case 56:
      return e.CupomAberto() ? "1" : e.NaoFiscalAberto() ? "2" : e.RelatorioAberto() ? (fVinculado ? "3" : "4") : "0";
    case 128: case 44: {  // 20 report names of 15, 20 counters of 4
      std::string r;
      for (size_t i = 0; i < 20; ++i)
        r += n == 128 ? Preenche(i < e.RGs.size() ? e.RGs[i].Descricao : "", 15)
                      : Digitos(i < e.RGs.size() ? e.RGs[i].Contador : 0, 4);
      return r;
    }
    case 57: return e.EmPagamento() ? (e.TotalPago() > 0 ? "3" : "2") : "1";
    case 58: return Digitos(e.NumUltimoItem(), 3);
    case 66:
      return Digitos(r.Dia, 2) + Digitos(r.Mes, 2) + Digitos(r.Ano, 4) + Digitos(r.Hora, 2) + Digitos(r.Minuto, 2) + Digitos(r.Segundo, 2);
    case 77: case 78: return e.NumSerie;
    case 82: return fModeloMFD;
    case 83: return fFirmware;
    case 90: return Preenche(e.CNPJ, 20);
    case 91: return Preenche(e.IE, 20);
    case 92: return "00000" + Preenche(e.IM, 20);
    case 107: return Digitos(e.NumECF, 3);
    case 108: return e.HorarioVerao ? "1" : "0";
    case 139: return "32";
    case 3: {  // the rates' totals, 13 digits each, then the non-taxed ones from position 209
      std::string r;
      for (size_t i = 0; i < 16; ++i) r += Digitos(i < e.Aliquotas.size() ? e.Aliquotas[i].Total : 0, 13);
      for (int64_t v : {e.Dia.F, int64_t{0}, e.Dia.I, int64_t{0}, e.Dia.N, int64_t{0}}) r += Digitos(v, 13);
      return r + std::string(6 * 13, '0');
    }
    case 7: return Digitos(e.Dia.Troco, 14);
    case 11: return Digitos(e.Dia.Descontos, 14);
    case 12: return Digitos(e.Dia.Acrescimos, 14);
    case 13: return Digitos(e.Dia.Cancelamentos, 14);
    case 27: return Digitos(e.COO, 6);
    case 140: {  // the last Z reduction's block
      const TReducaoZSim& z = e.Z;
      auto zeros = [](size_t n) { return std::string(n, '0'); };
      auto lista = [&](const std::vector<int64_t>& v, size_t k, int larg) {
        std::string r;
        for (size_t i = 0; i < k; ++i) r += Digitos(i < v.size() ? v[i] : 0, larg);
        return r;
      };
      auto listaInt = [&](const std::vector<int>& v, size_t k) {
        std::string r;
        for (size_t i = 0; i < k; ++i) r += Digitos(i < v.size() ? v[i] : 0, 4);
        return r;
      };
      std::string b = Digitos(z.Movimento.Dia, 2) + Digitos(z.Movimento.Mes, 2) + Digitos(z.Movimento.Ano, 4);
      b += Digitos(z.GT, 18) + Digitos(z.GT - z.Totais.VendaBruta, 18);
      b += Digitos(z.Totais.Descontos, 14) + zeros(14) + Digitos(z.Totais.Cancelamentos, 14) + zeros(14);
      b += Digitos(z.Totais.Acrescimos, 14) + zeros(14);
      b += lista(z.TotaisAliquota, 16, 14);
      b += Digitos(z.Totais.F, 14) + zeros(14) + Digitos(z.Totais.I, 14) + zeros(14) + Digitos(z.Totais.N, 14) + zeros(14);
      b += zeros(6 * 14);
      b += lista(z.TotaisCNF, 20, 14);
      b += zeros(3 * 14) + zeros(80);                  // OPNF, then up to 922
      b += Digitos(z.CRO, 4) + Digitos(z.CRZ, 4) + zeros(4);   // 923-934
      b += Digitos(z.COO, 6) + Digitos(z.GNF, 6) + Digitos(z.CCF, 6) + zeros(6) + Digitos(z.GRG, 6) + Digitos(z.CFD, 6);
      b += zeros(14) + Digitos(z.CFC, 4) + zeros(8) + Digitos(z.NCN, 4) + Digitos(z.CDC, 4);  // 971-1004
      b += listaInt(z.ContadoresCNF, 20) + listaInt(z.ContadoresRG, 20);
      return b;
    }
    case 70: return e.Movimento.Vazia() ? "01012000" : Digitos(e.Movimento.Dia, 2) + Digitos(e.Movimento.Mes, 2) + Digitos(e.Movimento.Ano, 4);
    case 85: return "01022025083000";
    case 94: return Digitos(e.Usuario, 2);
    case 113: return "1";
    case 131: return "PAF TESTE 1.0";
    case 132: return "  LOJA DE TESTE  ";
    case 154:
      return e.UltimaZ.Vazia() ? "00000000000000"
                               : Digitos(e.UltimaZ.Dia, 2) + Digitos(e.UltimaZ.Mes, 2) + Digitos(e.UltimaZ.Ano, 4) +
                                     Digitos(e.UltimaZ.Hora, 2) + Digitos(e.UltimaZ.Minuto, 2) + Digitos(e.UltimaZ.Segundo, 2);
    case 125: {  // 16 slots: kind digit and rate
      std::string r;
      for (size_t i = 0; i < 16; ++i)
        r += i < e.Aliquotas.size() ? std::string(e.Aliquotas[i].ISS ? "1" : "0") + Digitos(e.Aliquotas[i].Centesimos, 4)
                                    : std::string(5, ' ');
      return r;
    }
    case 126: case 127: {  // 20 names of 15
      std::string r;
      for (size_t i = 0; i < 20; ++i) {
        std::string nome;
        if (n == 126 && i < e.Formas.size()) nome = e.Formas[i].Descricao;
        if (n == 127 && i < e.CNFs.size()) nome = e.CNFs[i].Descricao;
        r += Preenche(nome, 15);
      }
      return r;
    }
    default: return "0";
  }
}

std::string TSimDaruma::RespostaFS(const std::string& ACmd) {
  if (ACmd.size() < 3) throw std::invalid_argument("short FS command");
  const char classe = ACmd[1];
  const char byte = ACmd[2];
  TLeitor p{ACmd, 3};
  TEstadoFiscal& e = fEstado;
  if (classe == 'R') {
    if (byte == '\xc9' && ACmd.size() >= 8 && ACmd[3] == '0' && ACmd[4] == '1' && (ACmd[5] == '0' || ACmd[5] == '1')) {
      // 010 totals and 011 counters of the non-fiscal types
      const size_t i = static_cast<size_t>(Num(ACmd.substr(6, 2)));
      const bool ok = i >= 1 && i <= e.CNFs.size();
      const std::string v = ACmd[5] == '0' ? Digitos(ok ? e.CNFs[i - 1].Total : 0, 13) : Digitos(ok ? e.CNFs[i - 1].Contador : 0, 4);
      return std::string(":") + '\xc9' + ACmd.substr(3, 3) + v + CR;
    }
    if (byte == '\xc9' && ACmd.compare(3, 3, "009") == 0) {
      const size_t i = static_cast<size_t>(Num(ACmd.substr(6, 2)));
      return std::string(":") + '\xc9' + "009" + Digitos(i >= 1 && i <= e.Formas.size() ? e.Formas[i - 1].Total : 0, 13) + CR;
    }
    if (byte == '\xc9' && ACmd.compare(3, 3, "024") == 0) {  // the detail memory read out, up to 0xFF CR
      p.Le(3);
      const std::string ini = p.Le(6), fim = p.Le(6), kind = p.Le(2), docs = p.Le(31);
      return std::string(":") + '\xc9' + "024" + "MFD " + kind + " " + ini + "-" + fim + "\x1b" "E\x01\r\n" + docs + FF + CR;
    }
    if (byte != '\xc8') throw std::invalid_argument("read");
    const std::string cod = p.Le(3);
    return std::string(":") + '\xc8' + cod + Registrador(static_cast<int>(Num(cod))) + CR;
  }
  auto cabecalho = [&](int erro, int est, int aviso) {
    return std::string(":") + Digitos(erro, 2) + Digitos(est, 3) + Digitos(aviso, 2) + byte;
  };
  if (!fErros.empty()) {
    const auto f = fErros.front();
    fErros.pop_front();
    return cabecalho(f.Erro, f.Estendido, f.Aviso) + CR;
  }
  int erro = ERR_OK;
  std::string dados;
  if (classe == 'C' && (byte == '\xcb' || byte == '\xcc' || byte == '\xcd')) {
    const size_t pos = static_cast<size_t>(Num(p.Le(2)));
    const std::string nome = p.Le(15);
    size_t fim = nome.find_last_not_of(' ');
    const std::string desc = fim == std::string::npos ? "" : nome.substr(0, fim + 1);
    if (byte == '\xcb') {
      if (e.Formas.size() < pos) e.Formas.resize(pos);
      e.Formas[pos - 1] = {desc, true, 0};
    } else if (byte == '\xcc') {
      if (e.CNFs.size() < pos) e.CNFs.resize(pos);
      e.CNFs[pos - 1] = {desc, 0, 0};
    } else {
      if (e.RGs.size() < pos) e.RGs.resize(pos);
      e.RGs[pos - 1] = {desc, 0};
    }
  } else if (classe == 'C' || classe == 'N') {
    // Configuration and paper handling: accepted without effect on the fiscal state.
  } else if (byte == '\xf4') {
    const std::string op = p.Le(1);
    const std::string texto = p.AteFF();
    dados = (op == "V" ? std::string(texto == "ok" ? "1" : "0") : texto) + "00";
  } else if (classe != 'F') {
    throw std::invalid_argument("class");
  } else {
    switch (static_cast<uint8_t>(byte)) {
      case 0xC8: {
        const std::string doc = p.AteFF();
        p.AteFF();
        p.AteFF();
        erro = e.AbreCupom(doc);
        dados = Digitos(e.COO, 6) + Digitos(e.CCF, 6);
        break;
      }
      case 0xC9: case 0xCF: {
        std::string aliq = p.Le(2);
        // the non-taxed totalisers travel as their register numbers 17-28
        static const char* kNaoTributados[] = {"FF", "FF", "II", "II", "NN", "NN", "SF", "SF", "SI", "SI", "SN", "SN"};
        const int64_t codigo = Num(aliq);
        if (codigo >= 17 && codigo <= 28) aliq = kNaoTributados[codigo - 17];
        const int64_t qtd = Num(p.Le(7));
        const int64_t preco = Num(p.Le(8));
        p.Le(12 + 2 + 14 + 3);
        if (byte == '\xcf') p.Le(1);
        const std::string desc = p.AteFF();
        erro = e.VendeItem(aliq, qtd, preco * 10, 0, 0, desc);
        if (!erro) dados = Digitos(e.NumUltimoItem(), 3) + " " + Digitos(e.Itens().back().Liquido(), 11);
        break;
      }
      case 0xCA: {
        const int item = static_cast<int>(Num(p.Le(3)));
        const char tipo = p.Le(1)[0];
        const std::string v = p.Le(11);
        int64_t valor;
        if (tipo == '0' || tipo == '2') {
          if (item < 1 || item > static_cast<int>(e.Itens().size())) {
            erro = ERR_ITEM_NAO_EXISTE;
            break;
          }
          valor = (e.Itens()[static_cast<size_t>(item - 1)].Valor * Num(v.substr(0, 4)) + 5000) / 10000;
        } else {
          valor = Num(v);
        }
        erro = e.DescontoItem(item, tipo == '2' || tipo == '3', valor);
        break;
      }
      case 0xCB: {
        const int item = static_cast<int>(Num(p.Le(3)));
        const int64_t v = item >= 1 && item <= static_cast<int>(e.Itens().size())
                              ? e.Itens()[static_cast<size_t>(item - 1)].Liquido()
                              : 0;
        erro = e.CancelaItem(item);
        dados = Digitos(item, 3) + Digitos(v, 11);
        break;
      }
      case 0xCE: {
        const char tipo = p.Le(1)[0];
        const int64_t v = Num(p.Le(12));
        erro = e.Subtotaliza(tipo == '3' ? v : -v);
        dados = Digitos(e.SubTotal(), 12);
        break;
      }
      case 0xD1: {
        const int forma = static_cast<int>(Num(p.Le(2)));
        const int64_t v = Num(p.Le(12));
        p.AteFF();
        erro = e.Pagamento(forma, v);
        const int64_t saldo = e.SubTotal() - e.TotalPago();
        dados = std::string(saldo >= 0 ? "+" : "-") + Digitos(saldo, 12);
        break;
      }
      case 0xD2: {
        p.Le(1);
        const std::string obs = p.AteFF();
        const int64_t total = e.SubTotal();
        erro = e.FechaCupom(obs);
        dados = Digitos(e.COO, 6) + Digitos(total, 12);
        break;
      }
      case 0xD3: {
        const int64_t v = e.CupomAberto() ? e.SubTotal() : 0;
        erro = e.CancelaCupom();
        dados = Digitos(e.COO, 6) + Digitos(e.CCF, 6) + Digitos(v, 12);
        break;
      }
      case 0xF0: p.AteFF(); p.AteFF(); p.AteFF(); break;
      case 0xDB: p.AteFF(); p.AteFF(); p.AteFF(); erro = e.AbreNaoFiscal(); break;
      case 0xDC: {
        const int cnf = static_cast<int>(Num(p.Le(2)));
        const int64_t v = Num(p.Le(11));
        p.Le(12);
        erro = e.ItemNaoFiscal(cnf, v);
        break;
      }
      case 0xDF: {
        const char tipo = p.Le(1)[0];
        const int64_t v = Num(p.Le(12));
        erro = e.SubtotalNaoFiscal(tipo == '3' ? v : -v);
        break;
      }
      case 0xE1: {
        const int forma = static_cast<int>(Num(p.Le(2)));
        const int64_t v = Num(p.Le(12));
        p.AteFF();
        erro = e.Pagamento(forma, v);
        break;
      }
      case 0xE5: erro = e.CancelaNaoFiscal(); break;
      case 0xE3: case 0xEC: {  // withdrawal, supply: a whole non-fiscal receipt
        const int64_t v = Num(p.Le(11));
        p.AteFF();
        erro = e.AbreNaoFiscal();
        if (!erro) erro = e.ItemNaoFiscal(byte == '\xe3' ? 29 : 30, v);
        if (!erro) erro = e.Pagamento(1, v);
        if (!erro) erro = e.FechaNaoFiscal();
        break;
      }
      case 0xEB: {
        const char tipo = p.Le(1)[0];
        erro = e.LeituraX();
        // on the serial form the reading comes back, with print controls, up to 0xFF CR
        if (!erro && tipo == '1')
          dados = std::string("LEITURA X\x1bW1\r\nCOO: ") + Digitos(e.COO, 6) + "\x0e\r\nGT: " + Digitos(e.GT, 18) + FF;
        break;
      }
      case 0xE9: {
        const char tipo = p.Le(1)[0];
        const std::string faixa = p.Le(12);
        if (tipo == '0' || tipo == '1')
          dados = std::string("LEITURA DA MEMORIA FISCAL\x1bG1\r\n") + (tipo == '0' ? "SIMPLIFICADA" : "COMPLETA") +
                  "\r\n" + faixa.substr(0, 6) + " A " + faixa.substr(6) + FF;
        else
          e.Impresso.push_back("LEITURA DA MEMORIA FISCAL " + faixa);
        break;
      }
      case 0xE6: erro = e.AbreRelatorio(static_cast<int>(Num(p.Le(2)))); break;
      case 0xE7: case 0xD5: erro = e.LinhaRelatorio(p.AteFF()); break;
      case 0xD4: {
        p.Le(2 + 2 + 6 + 12);
        p.AteFF();
        p.AteFF();
        p.AteFF();
        erro = e.AbreVinculado();
        if (!erro) fVinculado = true;
        break;
      }
      case 0xEA: {
        p.Le(12);
        if (fZComCFAberto > 0) {
          --fZComCFAberto;
          if (!e.CupomAberto()) e.AbreCupom("");  // a receipt that keeps coming back
          erro = ERR_CUPOM_ABERTO;
          break;
        }
        erro = e.CupomAberto() ? ERR_CUPOM_ABERTO : e.ReducaoZ();
        break;
      }
      case 0xE2:
        if (e.NaoFiscalAberto()) {
          p.AteFF();
          erro = e.FechaNaoFiscal();
        } else if (e.RelatorioAberto()) {
          erro = e.FechaRelatorio();
        }
        break;
      case 0xD6: case 0xE8:
        erro = e.RelatorioAberto() ? e.FechaRelatorio() : ERR_OK;
        fVinculado = false;
        break;
      default: throw std::invalid_argument("command");
    }
  }
  if (erro) {
    int c = 0, est = 0;
    Codigos(erro, c, est);
    return cabecalho(c, est, 0) + CR;
  }
  return cabecalho(0, 0, 0) + dados + CR;
}

std::string TSimDaruma::RespostaESC(const std::string& ACmd) {
  if (ACmd.size() < 2) throw std::invalid_argument("short ESC command");
  const uint8_t byte = static_cast<uint8_t>(ACmd[1]);
  TLeitor p{ACmd, 2};
  TEstadoFiscal& e = fEstado;
  const bool fs2000 = fDialeto == TDialetoDaruma::FS2000;
  auto erroEsc = [&](int c) {
    return fs2000 ? std::string(":") + static_cast<char>(byte) + Digitos(c, 2) + CR : ":E" + Digitos(c, 2) + CR;
  };
  auto ok = [&](const std::string& d) {
    return fs2000 ? std::string(":") + static_cast<char>(byte) + "00" + d + CR : ":" + d + CR;
  };
  if (!fErros.empty()) {
    const auto f = fErros.front();
    fErros.pop_front();
    return erroEsc(f.Erro);
  }
  auto aliquota = [](const std::string& a) {
    if (a.size() == 2 && a[0] == 'T' && a[1] >= 'A' && a[1] <= 'P') return Digitos(a[1] - 'A' + 1, 2);
    if (a == "F " || a == "I " || a == "N ") return std::string(2, a[0]);  // the non-taxed totalizers
    return a;
  };
  // The CNF types and payment methods go by letter on these dialects.
  auto letra = [](const std::string& a) {
    return a.size() == 1 && a[0] >= 'A' && a[0] <= 'P' ? a[0] - 'A' + 1 : static_cast<int>(Num(a));
  };
  int erro = ERR_OK;
  std::string dados;
  // A non-fiscal receipt of these dialects closes itself once paid in full.
  auto fechaPago = [&]() {
    if (!erro && e.NaoFiscalAberto()) e.FechaNaoFiscal();
  };
  if (fs2000) {
    bool tratado = true;
    switch (byte) {
      case 0xCA: {  // rate, code 18, discount field 10, price 10 (x1000), quantity 8 (x1000), unit 2, text
        const std::string aliq = aliquota(p.Le(2));
        p.Le(18);
        const std::string campo = p.Le(10);
        const int64_t preco = Num(p.Le(10));
        const int64_t qtd = Num(p.Le(8));
        p.Le(2);
        const std::string desc = p.AteFF();
        const int64_t bruto = (qtd * preco + 5000) / 10000;
        int64_t desconto = 0, acrescimo = 0;
        if (campo != std::string(10, '0')) {
          const char tipo = campo[0];
          const int64_t v = tipo == '0' || tipo == '2' ? (bruto * Num(campo.substr(6, 4)) + 5000) / 10000
                                                       : Num(campo.substr(1, 9));
          (tipo == '0' || tipo == '1' ? desconto : acrescimo) = v;
        }
        erro = e.VendeItem(aliq, qtd, preco, desconto, acrescimo, desc);
        break;
      }
      case 0xCC: erro = e.CancelaItem(static_cast<int>(Num(p.Le(3)))); break;
      case 0xCE: {
        const char tipo = p.Le(1)[0];
        const int64_t v = Num(p.Le(12));
        erro = e.Subtotaliza(tipo == '3' ? v : -v);
        break;
      }
      case 0xCF: {
        const int forma = letra(p.Le(2));
        const int64_t v = Num(p.Le(12));
        p.AteFF();
        erro = e.Pagamento(forma, v);
        fechaPago();
        break;
      }
      case 0xD0: p.Le(153); break;  // the consumer, before the close
      case 0xD1:
        if (e.CupomAberto()) erro = e.FechaCupom(p.AteFF());
        else tratado = false;  // a reading of the fiscal memory
        break;
      case 0xD3: erro = e.CancelaCupom(); break;
      case 0xD6: erro = e.AbreRelatorio(1); break;
      case 0xD7: {
        std::string linha = ACmd.substr(2);
        if (!linha.empty() && linha.back() == '\n') linha.pop_back();
        erro = e.LinhaRelatorio(linha);
        break;
      }
      case 0xD8: erro = e.RelatorioAberto() ? e.FechaRelatorio() : ERR_OK; break;
      case 0xE7: break;  // no rate the driver could index: the sales go to the non-taxed totalizers
      case 0xEA: {  // non-fiscal types at 33-384, payment methods at 721-1424, 22 characters each
        std::string b = Preenche(std::string(":") + '\xea' + "00", 32);
        for (size_t i = 0; i < 16; ++i) b += Preenche(i < e.CNFs.size() ? e.CNFs[i].Descricao : "", 22);
        b = Preenche(b, 720);
        for (size_t i = 0; i < 32; ++i)
          b += i < e.Formas.size() ? Preenche(std::string(e.Formas[i].Vinculado ? "V" : "X") + e.Formas[i].Descricao, 22)
                                   : std::string(22, ' ');
        return b + CR;
      }
      case 0xED: {  // 7-12 first COO of the day, 55-60 the Z counter, from 163 the payment methods, 14 each
        std::string b = Preenche(std::string(":") + '\xed' + "00", 6) + Digitos(e.Z.COO + 1, 6);
        b = Preenche(b, 54) + Digitos(e.CRZ, 6);
        b = Preenche(b, 162);
        for (const auto& f : e.Formas) b += Digitos(f.Total, 14);
        return b + CR;
      }
      case 0xFA: erro = e.LeituraX(); break;
      case 0xFC: p.Le(12); erro = e.ReducaoZ(); break;
      default: tratado = false;
    }
    if (tratado) {
      if (erro) {
        int c = 0, est = 0;
        Codigos(erro, c, est);
        return erroEsc(c);
      }
      return ok(dados);
    }
  }
  switch (byte) {
    case 0xC3:
      return fDialeto == TDialetoDaruma::FS345 ? ":10043\r" : fDialeto == TDialetoDaruma::FS315 ? ":10033\r"
                                                                                                : ":10004\r";
    case 0xC8: erro = e.AbreCupom(""); break;
    case 0xE1: case 0xDF: {
      const std::string aliq = aliquota(p.Le(2));
      p.Le(byte == 0xE1 ? 16 : 13);
      const char tipo = p.Le(1)[0];
      const int64_t pct = Num(p.Le(4));
      const int64_t preco = Num(p.Le(byte == 0xE1 ? 9 : 10));
      std::string q = p.Le(byte == 0xE1 ? 6 : 8);
      int64_t qtd;
      if (byte == 0xE1) {
        const size_t v = q.find(',');
        std::string inteiro = v == std::string::npos ? q : q.substr(0, v);
        std::string frac = v == std::string::npos ? "" : q.substr(v + 1);
        frac.resize(3, '0');
        qtd = Num(inteiro) * 1000 + Num(frac);
      } else {
        qtd = Num(q);
      }
      p.Le(2);
      const std::string desc = p.AteFF();
      const int64_t bruto = (qtd * preco + 5000) / 10000;
      const int64_t ajuste = (bruto * pct + 5000) / 10000;
      erro = e.VendeItem(aliq, qtd, preco, tipo == '0' ? ajuste : 0, tipo == '1' ? ajuste : 0, desc);
      break;
    }
    case 0xCD: erro = e.CancelaItem(static_cast<int>(Num(p.Le(3)))); break;
    case 0xD3: erro = e.AbreRelatorio(1); break;
    case 0xD5: {
      std::string linha = ACmd.substr(2);
      if (!linha.empty() && linha.back() == '\n') linha.pop_back();
      erro = e.LinhaRelatorio(linha);
      break;
    }
    case 0xD9: {  // a whole non-fiscal item: type, 13 zeros, value 12, observation
      const int cnf = letra(p.Le(1));
      p.Le(13);
      const int64_t v = Num(p.Le(12));
      p.AteFF();
      erro = e.AbreNaoFiscal();
      if (!erro) erro = e.ItemNaoFiscal(cnf, v);
      break;
    }
    case 0xE7: {  // rates: a letter (lower case for the service tax) and the rate in 4 digits
      std::string b(1, '\xe7');
      for (size_t i = 0; i < e.Aliquotas.size() && i < 16; ++i)
        b += static_cast<char>((e.Aliquotas[i].ISS ? 'a' : 'A') + i) + Digitos(e.Aliquotas[i].Centesimos, 4);
      return ok(b);
    }
    case 0xD1: {  // S/s read out up to 0xFF, X/x printed; two reductions or two dates
      const char tipo = p.Le(1)[0];
      const std::string faixa = p.Le(12);
      if (tipo == 'S' || tipo == 's')
        dados = std::string("LEITURA DA MEMORIA FISCAL\x1bW1\r\n") + (tipo == 'S' ? "SIMPLIFICADA" : "COMPLETA") +
                "\x0e\r\n" + faixa.substr(0, 6) + " A " + faixa.substr(6) + FF;
      else if (tipo == 'X' || tipo == 'x')
        e.Impresso.push_back("LEITURA DA MEMORIA FISCAL " + faixa);
      else
        throw std::invalid_argument("reading");
      break;
    }
    case 0xF1: {
      const char tipo = p.Le(1)[0];
      const int64_t v = Num(p.Le(12));
      erro = e.Subtotaliza(tipo == '3' ? v : -v);
      break;
    }
    case 0xF2: {
      const std::string f = p.Le(1);
      const int forma = f[0] >= 'A' && f[0] <= 'P' ? f[0] - 'A' + 1 : static_cast<int>(Num(f));
      const int64_t v = Num(p.Le(12));
      p.AteFF();
      erro = e.Pagamento(forma, v);
      fechaPago();
      break;
    }
    case 0xF3: erro = e.FechaCupom(p.AteFF()); break;
    case 0xCE: erro = e.CancelaCupom(); break;
    case 0xCF: erro = e.LeituraX(); break;
    case 0xD0: p.Le(12); erro = e.ReducaoZ(); break;
    case 0xD4: erro = e.RelatorioAberto() ? e.FechaRelatorio() : ERR_OK; break;
    case 0xC9: break;
    case 0xE4: {  // 40 configuration positions, X keeps one
      const std::string cfg = p.Le(40);
      if (cfg[4] != 'X') e.Arredonda = cfg[4] == '1';
      if (cfg[5] != 'X') e.HorarioVerao = cfg[5] == '1';
      break;
    }
    case 0xE5: {
      std::string b = ":XXXX";
      b += e.Arredonda ? '1' : '0';
      b += e.HorarioVerao ? '1' : '0';
      return b + "X" + (e.HorarioVerao ? '1' : '0') + CR;  // the FS-2000 reads summer time at 9
    }
    case 0xE6: {
      const TData& r = e.Relogio();
      return fs2000 ? ok(r.DDMMAAHHNNSS()) : ":" + r.DDMMAAHHNNSS() + CR;
    }
    case 0xEF: {
      const char estado = e.CupomAberto() || e.NaoFiscalAberto() ? '1' : e.RelatorioAberto() ? '0' : '4';
      std::string b = std::string(":") + ESC + '\xef' + Digitos(e.NumECF, 4) + estado + Digitos(e.COO, 6);
      b = Preenche(b, 28) + Digitos(e.CupomAberto() ? e.SubTotal() : 0, 14) + Digitos(e.GT, 18);
      return b + CR;
    }
    case 0xF4: {
      std::string b = std::string(":") + ESC + '\xf4' + Digitos(e.COO - (e.COO > 0 ? 1 : 0), 6);
      b = Preenche(b, 15) + Digitos(e.GNF, 6);
      b = Preenche(b, 37) + Digitos(e.CRO, 4) + Digitos(e.CRZ, 4);
      b = Preenche(b, 273) + Digitos(e.Dia.Troco, 14);
      return b + CR;
    }
    case 0xEC: return ":V" + e.NumSerie.substr(0, 8) + CR;
    case 0xEE: {  // non-fiscal types from 22, linked types from 374, payment methods from 710
      std::string b = Preenche(":", 21);
      for (size_t i = 0; i < 16; ++i) b += i < e.CNFs.size() ? "+" + Preenche(e.CNFs[i].Descricao, 21) : std::string(22, ' ');
      for (size_t i = 0; i < 16; ++i) b += i < e.Formas.size() && e.Formas[i].Vinculado ? Preenche(e.Formas[i].Descricao, 21) : std::string(21, ' ');
      for (size_t i = 0; i < 16; ++i)
        b += i < e.Formas.size() ? std::string(e.Formas[i].Vinculado ? "V" : "X") + Preenche(e.Formas[i].Descricao, 17)
                                 : "X" + Preenche("Pagamento Tipo " + std::string(1, static_cast<char>('A' + i)), 17);
      return b + CR;
    }
    case 0xEB: {
      if (!fs2000) throw std::invalid_argument("command");
      const char estado = e.CupomAberto() ? (e.EmPagamento() ? '7' : '1') : e.RelatorioAberto() ? '2' : '0';
      std::string b = std::string(":") + '\xeb' + "00" + "00" + estado + Digitos(e.COO, 6) + Digitos(e.NumUltimoItem(), 3);
      b = Preenche(b, 28) + Digitos(e.CupomAberto() ? e.SubTotal() : 0, 12) + Digitos(e.GT, 18);
      return b + CR;
    }
    default: throw std::invalid_argument("command");
  }
  if (erro) {
    int c = 0, est = 0;
    Codigos(erro, c, est);
    return erroEsc(c);
  }
  return ok(dados);
}

}  // namespace vero::fiscal_printer::sim
