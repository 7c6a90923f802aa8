#pragma once
// A driver that records every operation the component hands it, with its
// arguments, and answers the registers from tables the test fills; a
// component that takes it for the Bematech model; a Bloco X that records
// and answers as told.

#include <cstdio>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "fiscal_printer/base/VozuECFClass.h"
#include "fiscal_printer/ecf/VozuECF.h"
#include "foundation/runtime/DateTime.h"
#include "foundation/runtime/Exceptions.h"
#include "monitor/ecf/EcfBlocoX.h"

namespace vero::monitor::ecf::teste {

using namespace vero::fiscal_printer;
using vero::rtl::TDateTime;
using vero::rtl::TStringList;

// Arguments as the recording shows them: numbers with a point whatever the
// regional separator, so a test reads what the command converted.
inline std::string A(const std::string& s) { return s; }
inline std::string A(const char* s) { return s; }
inline std::string A(char c) { return std::string(1, c); }
inline std::string A(bool b) { return b ? "true" : "false"; }
inline std::string A(int32_t i) { return std::to_string(i); }
inline std::string A(double d) {
  char b[64];
  std::snprintf(b, sizeof b, "%.10g", d);
  return b;
}
inline std::string Data(TDateTime d) { return vero::rtl::FormatDateTime("yyyy-mm-dd hh:nn:ss", d); }
inline std::string Linhas(const TStringList& l) {
  std::string r;
  for (int i = 0; i < l.Count(); ++i) r += (i ? "/" : "") + l[i];
  return r;
}

class TEcfGravador : public TVozuECFClass {
 public:
  // A printer with a detail memory, so the MFD operations reach it.
  explicit TEcfGravador(vero::rtl::TComponent* AOwner) : TVozuECFClass(AOwner) { MFD = true; }

  std::vector<std::string> Chamadas;
  std::map<std::string, std::string> Textos;
  std::map<std::string, double> Valores;
  TDateTime DataHoraValor = 0;
  TVozuECFEstado EstadoValor = TVozuECFEstado::estLivre;
  bool HorarioVeraoValor = false;
  // Lines of a serial reading.
  std::vector<std::string> LinhasLeitura = {"LEITURA X", "COO: 000123"};
  // Tables the printer "holds", its texts in its own 8-bit code page;
  // loaded by the Carrega* operations.
  std::vector<std::tuple<std::string, char, double, double>> TabelaAliquotas;
  std::vector<std::tuple<std::string, std::string, bool, double>> TabelaFormas;
  std::vector<std::tuple<std::string, std::string, std::string>> TabelaCNF;  // index, description, payment

  template <typename... T>
  void Gravar(const std::string& nome, const T&... args) {
    std::string s = nome + "(";
    bool primeiro = true;
    ((s += (primeiro ? "" : "|") + A(args), primeiro = false), ...);
    Chamadas.push_back(s + ")");
  }
  bool Chamou(const std::string& c) const {
    for (const auto& x : Chamadas)
      if (x == c) return true;
    return false;
  }
  std::string T(const std::string& k) const {
    auto it = Textos.find(k);
    return it == Textos.end() ? "" : it->second;
  }
  double V(const std::string& k) const {
    auto it = Valores.find(k);
    return it == Valores.end() ? 0 : it->second;
  }

  void Ativar() override {
    Gravar("Ativar");
    TVozuECFClass::Ativar();
  }
  void Desativar() override {
    if (Ativo()) Gravar("Desativar");
    TVozuECFClass::Desativar();
  }
  bool EmLinha(int32_t t) override {
    Gravar("EmLinha", t);
    return true;
  }

  // ---- registers ----
  std::string GetModeloStr() override { return "Gravador"; }
  TDateTime GetDataHora() override { return DataHoraValor; }
  TDateTime GetDataHoraSB() override { return DataHoraValor; }
  TDateTime GetDataMovimento() override { return DataHoraValor; }
  TDateTime GetDataHoraUltimaReducaoZ() override { return DataHoraValor; }
  std::string GetNumCupom() override { return T("NumCupom"); }
  std::string GetNumECF() override { return T("NumECF"); }
  std::string GetNumLoja() override { return T("NumLoja"); }
  std::string GetNumSerie() override { return T("NumSerie"); }
  std::string GetNumSerieMFD() override { return T("NumSerieMFD"); }
  std::string GetNumVersao() override { return T("NumVersao"); }
  std::string GetNumCRO() override { return T("NumCRO"); }
  std::string GetNumCCF() override { return T("NumCCF"); }
  std::string GetNumGNF() override { return T("NumGNF"); }
  std::string GetNumGRG() override { return T("NumGRG"); }
  std::string GetNumCDC() override { return T("NumCDC"); }
  std::string GetNumCRZ() override { return T("NumCRZ"); }
  std::string GetCNPJ() override { return T("CNPJ"); }
  std::string GetIE() override { return T("IE"); }
  std::string GetPAF() override { return T("PAF"); }
  std::string GetDadosReducaoZ() override { return T("DadosReducaoZ"); }
  int32_t GetNumUltimoItem() override { return static_cast<int32_t>(V("NumUltimoItem")); }
  double GetSubTotal() override { return V("SubTotal"); }
  double GetTotalPago() override { return V("TotalPago"); }
  double GetGrandeTotal() override { return V("GrandeTotal"); }
  double GetVendaBruta() override { return V("VendaBruta"); }
  double GetTotalDescontos() override { return V("TotalDescontos"); }
  double GetTotalTroco() override { return V("TotalTroco"); }
  double GetTotalNaoFiscal() override { return V("TotalNaoFiscal"); }
  TVozuECFEstado GetEstado() override { return EstadoValor; }
  bool GetHorarioVerao() override { return HorarioVeraoValor; }
  bool GetPoucoPapel() override { return V("PoucoPapel") != 0; }
  bool GetGavetaAberta() override { return V("GavetaAberta") != 0; }
  TVozuECFTipoDocumento GetTipoUltimoDocumento() override { return TVozuECFTipoDocumento::docCCD; }

  // ---- tables ----
  void CarregaAliquotas() override {
    Gravar("CarregaAliquotas");
    TVozuECFClass::CarregaAliquotas();
    for (const auto& [indice, tipo, aliquota, total] : TabelaAliquotas) {
      auto* a = Aliquotas().New();
      a->Indice = indice;
      a->SetTipo(tipo);
      a->Aliquota = aliquota;
      a->Total = total;
    }
  }
  void LerTotaisAliquota() override { Gravar("LerTotaisAliquota"); }
  TVozuECFAliquota* AchaICMSAliquota(double v, char t) override {
    Gravar("AchaICMSAliquota", v, t);
    return TVozuECFClass::AchaICMSAliquota(v, t);
  }
  TVozuECFAliquota* AchaICMSAliquota(std::string&) override { return nullptr; }
  void ProgramaAliquota(double v, char t, const std::string& p) override { Gravar("ProgramaAliquota", v, t, p); }
  void CarregaFormasPagamento() override {
    Gravar("CarregaFormasPagamento");
    TVozuECFClass::CarregaFormasPagamento();
    for (const auto& [indice, descricao, vinculado, total] : TabelaFormas) {
      auto* f = FormasPagamento().New();
      f->Indice = indice;
      f->Descricao = descricao;
      f->PermiteVinculado = vinculado;
      f->Total = total;
    }
  }
  TVozuECFFormaPagamento* AchaFPGDescricao(const std::string& d, bool exata, bool caso, bool acentos) override {
    Gravar("AchaFPGDescricao", d, exata, caso, acentos);
    return TVozuECFClass::AchaFPGDescricao(d, exata, caso, acentos);
  }
  void CarregaComprovantesNaoFiscais() override {
    Gravar("CarregaComprovantesNaoFiscais");
    TVozuECFClass::CarregaComprovantesNaoFiscais();
    for (const auto& [indice, descricao, forma] : TabelaCNF) {
      auto* c = ComprovantesNaoFiscais().New();
      c->Indice = indice;
      c->Descricao = descricao;
      c->FormaPagamento = forma;
    }
  }
  TVozuECFComprovanteNaoFiscal* AchaCNFDescricao(const std::string& d, bool exata, bool caso) override {
    Gravar("AchaCNFDescricao", d, exata, caso);
    return nullptr;
  }
  TVozuECFRelatorioGerencial* AchaRGDescricao(const std::string& d, bool exata, bool caso) override {
    Gravar("AchaRGDescricao", d, exata, caso);
    return nullptr;
  }
  void ProgramaFormaPagamento(std::string& d, bool v, const std::string& p) override {
    Gravar("ProgramaFormaPagamento", d, v, p);
  }

  // ---- receipts ----
  void AbreCupom() override {
    Gravar("AbreCupom", Consumidor().Documento, Consumidor().Nome, Consumidor().Endereco, AbreCupomOpcao);
  }
  bool TestaPodeAbrirCupom() override {
    Gravar("TestaPodeAbrirCupom");
    return true;
  }
  void VendeItem(const std::string& c, const std::string& d, const std::string& a, double q, double v, double dv,
                 const std::string& u, const std::string& t, const std::string& da, int32_t dep) override {
    Gravar("VendeItem", c, d, a, q, v, dv, u, t, da, dep);
  }
  void DescontoAcrescimoItemAnterior(double v, const std::string& da, const std::string& t, int32_t i) override {
    Gravar("DescontoAcrescimoItemAnterior", v, da, t, i);
  }
  void SubtotalizaCupom(double v, const std::string& m) override { Gravar("SubtotalizaCupom", v, m); }
  void EfetuaPagamento(const std::string& c, double v, const std::string& o, bool i, int32_t m) override {
    Gravar("EfetuaPagamento", c, v, o, i, m);
  }
  void FechaCupom(const std::string& o, int32_t b) override { Gravar("FechaCupom", o, b); }
  void CancelaCupom(int32_t n) override { Gravar("CancelaCupom", n); }
  void CancelaItemVendido(int32_t n) override { Gravar("CancelaItemVendido", n); }
  void CancelaItemVendidoParcial(int32_t n, double q) override { Gravar("CancelaItemVendidoParcial", n, q); }
  void CancelaDescontoAcrescimoItem(int32_t n, const std::string& t) override {
    Gravar("CancelaDescontoAcrescimoItem", n, t);
  }
  void CancelaDescontoAcrescimoSubTotal(char t) override { Gravar("CancelaDescontoAcrescimoSubTotal", t); }
  void Sangria(double v, const std::string& o, const std::string& c, const std::string& f, int32_t b) override {
    Gravar("Sangria", v, o, c, f, b);
  }
  void EstornaPagamento(const std::string& a, const std::string& b, double v, const std::string& o) override {
    Gravar("EstornaPagamento", a, b, v, o);
  }
  void NaoFiscalCompleto(const std::string& c, double v, const std::string& f, const std::string& o,
                         int32_t b) override {
    Gravar("NaoFiscalCompleto", c, v, f, o, b);
  }
  void RegistraItemNaoFiscal(const std::string& c, double v, const std::string& o) override {
    Gravar("RegistraItemNaoFiscal", c, v, o);
  }
  void EfetuaPagamentoNaoFiscal(const std::string& c, double v, const std::string& o, bool i) override {
    Gravar("EfetuaPagamentoNaoFiscal", c, v, o, i);
  }
  void FechaNaoFiscal(const std::string& o, int32_t b) override { Gravar("FechaNaoFiscal", o, b); }
  void CancelaItemNaoFiscal(int32_t n) override { Gravar("CancelaItemNaoFiscal", n); }
  int32_t EstornaCCD(bool t) override {
    Gravar("EstornaCCD", t);
    return 2;
  }
  void AbreNaoFiscal(const std::string& c, const std::string& n, const std::string& e) override {
    Gravar("AbreNaoFiscal", c, n, e);
  }
  void SubtotalizaNaoFiscal(double v, const std::string& m) override { Gravar("SubtotalizaNaoFiscal", v, m); }
  void AbreGaveta() override { Gravar("AbreGaveta"); }
  void MudaHorarioVerao(bool b) override { Gravar("MudaHorarioVerao", b); }
  void MudaArredondamento(bool b) override { Gravar("MudaArredondamento", b); }
  void CorrigeEstadoErro(bool z) override { Gravar("CorrigeEstadoErro", z); }
  void CortaPapel(bool p) override { Gravar("CortaPapel", p); }
  void ImprimeCheque(const std::string& b, double v, const std::string& f, const std::string& c, TDateTime d,
                     const std::string& o) override {
    Gravar("ImprimeCheque", b, v, f, c, Data(d), o);
  }

  // ---- reports and readings ----
  void LeituraX() override { Gravar("LeituraX"); }
  void LeituraXSerial(TStringList& l) override {
    Gravar("LeituraXSerial");
    for (const auto& s : LinhasLeitura) l.Add(s);
  }
  void ReducaoZ(TDateTime d) override { Gravar("ReducaoZ", d == 0 ? std::string("0") : Data(d)); }
  void AbreRelatorioGerencial(int32_t i) override { Gravar("AbreRelatorioGerencial", i); }
  void LinhaRelatorioGerencial(const std::string& l, int32_t b) override { Gravar("LinhaRelatorioGerencial", l, b); }
  void AbreCupomVinculado(const std::string& coo, const std::string& f, const std::string& c, double v) override {
    Gravar("AbreCupomVinculado", coo, f, c, v);
  }
  void LinhaCupomVinculado(const std::string& l) override { Gravar("LinhaCupomVinculado", l); }
  void FechaRelatorio() override { Gravar("FechaRelatorio"); }
  void RelatorioGerencial(const TStringList& l, int32_t v, int32_t i) override {
    Gravar("RelatorioGerencial", Linhas(l), v, i);
  }
  void CupomVinculado(const TStringList& l, int32_t v) override { Gravar("CupomVinculado", Linhas(l), v); }
  void PulaLinhas(int32_t n) override { Gravar("PulaLinhas", n); }
  void LeituraMemoriaFiscal(TDateTime a, TDateTime b, bool s) override {
    Gravar("LeituraMemoriaFiscalData", Data(a), Data(b), s);
  }
  void LeituraMemoriaFiscal(int32_t a, int32_t b, bool s) override { Gravar("LeituraMemoriaFiscal", a, b, s); }
  void LeituraMFDSerial(int32_t a, int32_t b, TStringList& l, TVozuECFTipoDocumentoSet d) override {
    Gravar("LeituraMFDSerial", a, b, static_cast<int32_t>(d));
    for (const auto& s : LinhasLeitura) l.Add(s);
  }
  void EspelhoMFD_DLL(int32_t a, int32_t b, const std::string& n, TVozuECFTipoDocumentoSet d) override {
    Gravar("EspelhoMFD_DLL", a, b, n, static_cast<int32_t>(d));
  }
  void ArquivoMFD_DLL(int32_t a, int32_t b, const std::string& n, TVozuECFTipoDocumentoSet d,
                      TVozuECFFinalizaArqMFD f, int32_t t) override {
    Gravar("ArquivoMFD_DLL", a, b, n, static_cast<int32_t>(d), static_cast<int32_t>(f), t);
  }
  void ArquivoMFD_DLL(TDateTime a, TDateTime b, const std::string& n, TVozuECFTipoDocumentoSet d,
                      TVozuECFFinalizaArqMFD f) override {
    Gravar("ArquivoMFD_DLLData", Data(a), Data(b), n, static_cast<int32_t>(d), static_cast<int32_t>(f));
  }
  void ArquivoMF_Binario_DLL(const std::string& n) override { Gravar("ArquivoMF_Binario_DLL", n); }
  void ArquivoMFD_Binario_DLL(int32_t t, const std::string& n, const std::string& a, const std::string& b) override {
    Gravar("ArquivoMFD_Binario_DLL", t, n, a, b);
  }
  std::string RetornaInfoECF(const std::string& r) override {
    Gravar("RetornaInfoECF", r);
    return "valor de " + r;
  }
  void IdentificaPAF(const std::string& n, const std::string& m) override { Gravar("IdentificaPAF", n, m); }
  void IdentificaOperador(const std::string& n) override { Gravar("IdentificaOperador", n); }
};

// The component over the recording driver: the Bematech model makes one.
class TECFGravado : public TVozuECF {
 public:
  TECFGravado() {
    SetModelo(TVozuECFModelo::ecfBematech);
    SetPorta("/dev/null");
  }
  TEcfGravador& Gravador() { return dynamic_cast<TEcfGravador&>(ECF()); }

 protected:
  std::unique_ptr<TVozuECFClass> CriarDriver(TVozuECFModelo AModelo) override {
    if (AModelo == TVozuECFModelo::ecfBematech) return std::make_unique<TEcfGravador>(this);
    return TVozuECF::CriarDriver(AModelo);
  }
};

class TBlocoXFalso : public EcfBlocoX {
 public:
  std::vector<std::string> Chamadas;
  TBlocoXResultado Resultado{true, "<Resposta/>", ""};
  bool RecusarAssinatura = false;

  std::string AssinarXML(const std::string& XML, const std::string& Doc, const std::string& Inf) override {
    Chamadas.push_back("AssinarXML(" + Doc + "|" + Inf + ")");
    if (RecusarAssinatura) throw vero::rtl::Exception("Certificado não informado");
    return "<assinado elemento=\"" + Doc + "\">" + XML + "</assinado>";
  }
  std::string GerarRequisicao(TBlocoXRequisicao Tipo, const std::string& Valor, const std::string& Motivo,
                              bool RemoverDeclaracao) override {
    Chamadas.push_back("GerarRequisicao(" + std::to_string(static_cast<int>(Tipo)) + "|" + Valor + "|" + Motivo + "|" +
                       (RemoverDeclaracao ? "sem" : "com") + ")");
    return "<req>" + Valor + "</req>";
  }
  TBlocoXResultado Transmitir(const std::string& XML) override {
    Chamadas.push_back("Transmitir(" + XML + ")");
    return Resultado;
  }
  TBlocoXResultado Executar(TBlocoXRequisicao Tipo, const std::string& XML, bool UsarCDATA) override {
    Chamadas.push_back("Executar(" + std::to_string(static_cast<int>(Tipo)) + "|" + XML + "|" +
                       (UsarCDATA ? "cdata" : "puro") + ")");
    return Resultado;
  }
};

}  // namespace vero::monitor::ecf::teste
