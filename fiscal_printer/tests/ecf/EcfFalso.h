#pragma once
// Test doubles of the component's tests: a driver that records every call
// with its arguments and the component's log text at that moment and
// answers from scripted registers, a component that takes it for every
// model, and a recorder in place of the RFD.

#include <fstream>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "fiscal_printer/ecf/VozuECF.h"
#include "foundation/runtime/SysUtils.h"

namespace vero::fiscal_printer::teste {

using vero::rtl::TStringList;

struct TChamada {
  std::string Nome;
  std::string Args;
  std::string Log;
};

class TDriverFalso : public TVozuECFClass {
 public:
  explicit TDriverFalso(vero::rtl::TComponent* AOwner) : TVozuECFClass(AOwner) { ModeloStr = "Falso"; }

  std::vector<TChamada> Chamadas;
  std::set<std::string> Falhar;
  // Ports where activation succeeds; empty: every port.
  std::set<std::string> PortasQueRespondem;

  TVozuECFEstado EstadoAtual = TVozuECFEstado::estLivre;
  double SubTotal = 0, Pago = 0, GT = 1000, Troco = 0;
  std::string Cupom = "000100", Serie = "SERIE0001", ECFNum = "001", CRO = "1", IEtexto = "  123.456.789.012 ",
              CNPJtexto = "12.345.678/0001-95";
  vero::rtl::TDateTime Agora = vero::rtl::EncodeDateTime(2024, 3, 5, 10, 20, 30, 0);
  int32_t UltimoItem = 0;
  bool Arredondar = false;
  bool GavetaAbertaValor = false;
  int32_t Estornados = 0;
  // Lines a reading returns.
  std::vector<std::string> LinhasLeitura;
  // Whether NaoFiscalCompleto is a single printer command here.
  bool NaoFiscalProprio = false;

  void Reg(const std::string& ANome, const std::string& AArgs = "") {
    Chamadas.push_back({ANome, AArgs, ComandoLOG});
    if (Falhar.count(ANome)) throw EVozuECFErro("falhou " + ANome);
  }
  std::vector<std::string> Nomes() const {
    std::vector<std::string> r;
    for (const auto& c : Chamadas) r.push_back(c.Nome);
    return r;
  }
  const TChamada* Ultima(const std::string& ANome) const {
    for (auto it = Chamadas.rbegin(); it != Chamadas.rend(); ++it)
      if (it->Nome == ANome) return &*it;
    return nullptr;
  }
  int Quantas(const std::string& ANome) const {
    int n = 0;
    for (const auto& c : Chamadas) n += c.Nome == ANome;
    return n;
  }

  static std::string N(double v) { return vero::rtl::FloatToStr(v, vero::rtl::TFormatSettings::Invariant()); }

  void Ativar() override {
    const std::string porta = Device() ? Device()->Porta() : "";
    Reg("Ativar", porta);
    if (!PortasQueRespondem.empty() && !PortasQueRespondem.count(porta)) throw EVozuECFSemResposta("sem resposta");
  }
  void Desativar() override { Chamadas.push_back({"Desativar", "", ComandoLOG}); }

  TVozuECFEstado GetEstado() override { return EstadoAtual; }
  double GetSubTotal() override { return SubTotal; }
  double GetTotalPago() override { return Pago; }
  double GetGrandeTotal() override { return GT; }
  double GetTotalTroco() override { return Troco; }
  std::string GetNumCupom() override { return Cupom; }
  std::string GetNumSerie() override { return Serie; }
  std::string GetNumECF() override { return ECFNum; }
  std::string GetNumCRO() override { return CRO; }
  std::string ClicheTexto;
  std::string GetCliche() override { return ClicheTexto; }
  std::string GetIE() override { return IEtexto; }
  std::string GetCNPJ() override { return CNPJtexto; }
  vero::rtl::TDateTime GetDataHora() override { return Agora; }
  int32_t GetNumUltimoItem() override { return UltimoItem; }
  bool GetArredonda() override { return Arredondar; }
  bool GetGavetaAberta() override { return GavetaAbertaValor; }

  void CarregaAliquotas() override {
    TVozuECFClass::CarregaAliquotas();
    auto novo = [&](const char* AIndice, double AAliq, char ATipo) {
      auto* a = Aliquotas().New();
      a->Indice = AIndice;
      a->Aliquota = AAliq;
      a->SetTipo(ATipo);
    };
    novo("01", 18, 'T');
    novo("02", 5, 'S');
  }
  void CarregaFormasPagamento() override {
    TVozuECFClass::CarregaFormasPagamento();
    auto novo = [&](const char* AIndice, const char* ADescricao, bool AVinc) {
      auto* f = FormasPagamento().New();
      f->Indice = AIndice;
      f->Descricao = ADescricao;
      f->PermiteVinculado = AVinc;
    };
    novo("01", "DINHEIRO", false);
    novo("02", "CARTAO", true);
    if (!FPGExtra.empty()) novo("03", FPGExtra.c_str(), true);
  }
  std::string FPGExtra;
  void ProgramaFormaPagamento(std::string& Descricao, bool PermiteVinculado, const std::string& Posicao) override {
    Reg("ProgramaFormaPagamento", Descricao + "|" + (PermiteVinculado ? "1" : "0") + "|" + Posicao);
  }
  void CarregaComprovantesNaoFiscais() override {
    TVozuECFClass::CarregaComprovantesNaoFiscais();
    auto* c = ComprovantesNaoFiscais().New();
    c->Indice = "01";
    c->Descricao = "RECEBIMENTO";
  }

  void AbreCupom() override { Reg("AbreCupom", AbreCupomOpcao ? "prevenda" : ""); }
  void VendeItem(const std::string& Codigo, const std::string& Descricao, const std::string& AliquotaECF, double Qtd,
                 double ValorUnitario, double ValorDescontoAcrescimo, const std::string& Unidade,
                 const std::string& TipoDescontoAcrescimo, const std::string& DescontoAcrescimo,
                 int32_t CodDepartamento) override {
    Reg("VendeItem", Codigo + "|" + Descricao + "|" + AliquotaECF + "|" + N(Qtd) + "|" + N(ValorUnitario) + "|" +
                         N(ValorDescontoAcrescimo) + "|" + Unidade + "|" + TipoDescontoAcrescimo + "|" +
                         DescontoAcrescimo + "|" + std::to_string(CodDepartamento));
  }
  void DescontoAcrescimoItemAnterior(double V, const std::string& DA, const std::string& T, int32_t N_) override {
    Reg("DescontoAcrescimoItemAnterior", N(V) + "|" + DA + "|" + T + "|" + std::to_string(N_));
  }
  void SubtotalizaCupom(double DA, const std::string& Msg) override { Reg("SubtotalizaCupom", N(DA) + "|" + Msg); }
  void EfetuaPagamento(const std::string& Cod, double Valor, const std::string& Obs, bool Vinc,
                       int32_t Meio) override {
    Reg("EfetuaPagamento", Cod + "|" + N(Valor) + "|" + Obs + "|" + (Vinc ? "1" : "0") + "|" + std::to_string(Meio));
  }
  void FechaCupom(const std::string& Obs, int32_t IndiceBMP) override {
    Reg("FechaCupom", Obs + "|" + std::to_string(IndiceBMP));
  }
  void CancelaCupom(int32_t COO) override { Reg("CancelaCupom", std::to_string(COO)); }
  void CancelaItemVendido(int32_t NumItem) override { Reg("CancelaItemVendido", std::to_string(NumItem)); }
  void CancelaItemVendidoParcial(int32_t NumItem, double Q) override {
    Reg("CancelaItemVendidoParcial", std::to_string(NumItem) + "|" + N(Q));
  }
  void IdentificaOperador(const std::string& Nome) override { Reg("IdentificaOperador", Nome); }
  void IdentificaPAF(const std::string& NomeVersao, const std::string& MD5) override {
    Reg("IdentificaPAF", NomeVersao + "|" + MD5);
  }

  void NaoFiscalCompleto(const std::string& CodCNF, double Valor, const std::string& CodFPG, const std::string& Obs,
                         int32_t IndiceBMP) override {
    if (!NaoFiscalProprio) return TVozuECFClass::NaoFiscalCompleto(CodCNF, Valor, CodFPG, Obs, IndiceBMP);
    Reg("NaoFiscalCompleto", CodCNF + "|" + N(Valor) + "|" + CodFPG + "|" + Obs);
  }
  void AbreNaoFiscal(const std::string& CPF, const std::string& Nome, const std::string& End) override {
    Reg("AbreNaoFiscal", CPF + "|" + Nome + "|" + End);
  }
  void RegistraItemNaoFiscal(const std::string& CodCNF, double Valor, const std::string& Obs) override {
    Reg("RegistraItemNaoFiscal", CodCNF + "|" + N(Valor) + "|" + Obs);
  }
  void SubtotalizaNaoFiscal(double DA, const std::string& Msg) override {
    Reg("SubtotalizaNaoFiscal", N(DA) + "|" + Msg);
  }
  void EfetuaPagamentoNaoFiscal(const std::string& Cod, double Valor, const std::string& Obs, bool Vinc) override {
    Reg("EfetuaPagamentoNaoFiscal", Cod + "|" + N(Valor) + "|" + Obs + "|" + (Vinc ? "1" : "0"));
  }
  void FechaNaoFiscal(const std::string& Obs, int32_t IndiceBMP) override {
    Reg("FechaNaoFiscal", Obs + "|" + std::to_string(IndiceBMP));
  }
  void CancelaNaoFiscal() override { Reg("CancelaNaoFiscal"); }
  void CancelaItemNaoFiscal(int32_t NumItem) override { Reg("CancelaItemNaoFiscal", std::to_string(NumItem)); }
  void Sangria(double Valor, const std::string& Obs, const std::string& CNF, const std::string& FPG,
               int32_t IndiceBMP) override {
    Reg("Sangria", N(Valor) + "|" + Obs + "|" + CNF + "|" + FPG + "|" + std::to_string(IndiceBMP));
  }
  void Suprimento(double Valor, const std::string& Obs, const std::string& CNF, const std::string& FPG,
                  int32_t IndiceBMP) override {
    Reg("Suprimento", N(Valor) + "|" + Obs + "|" + CNF + "|" + FPG + "|" + std::to_string(IndiceBMP));
  }
  int32_t EstornaCCD(bool Todos) override {
    Reg("EstornaCCD", Todos ? "1" : "0");
    return Estornados;
  }

  void LeituraX() override { Reg("LeituraX"); RespostaComando = "resposta da leitura"; }
  void ReducaoZ(vero::rtl::TDateTime) override {
    Reg("ReducaoZ");
    EstadoAtual = EstadoDepoisZ;
  }
  TVozuECFEstado EstadoDepoisZ = TVozuECFEstado::estLivre;
  std::string GetDadosReducaoZ() override { return "[ECF]\nNumCRZ=7\n"; }
  void LeituraMemoriaFiscalSerial(int32_t I, int32_t F, TStringList& Linhas, bool S) override {
    Reg("LeituraMemoriaFiscalSerial", std::to_string(I) + "|" + std::to_string(F) + "|" + (S ? "1" : "0"));
    for (const auto& l : LinhasLeitura) Linhas.Add(l);
  }
  void LeituraMemoriaFiscal(int32_t I, int32_t F, bool S) override {
    Reg("LeituraMemoriaFiscal", std::to_string(I) + "|" + std::to_string(F) + "|" + (S ? "1" : "0"));
  }
  void LeituraMFDSerial(int32_t I, int32_t F, TStringList& Linhas, TVozuECFTipoDocumentoSet) override {
    Reg("LeituraMFDSerial", std::to_string(I) + "|" + std::to_string(F));
    for (const auto& l : LinhasLeitura) Linhas.Add(l);
  }

  // Bytes a binary download leaves, or none.
  std::string BinarioGerado;
  void ArquivoMF_Binario_DLL(const std::string& NomeArquivo) override {
    Reg("ArquivoMF_Binario_DLL", NomeArquivo);
    GravaBinario(NomeArquivo);
  }
  void ArquivoMFD_Binario_DLL(int32_t Tipo, const std::string& NomeArquivo, const std::string& I,
                              const std::string& F) override {
    Reg("ArquivoMFD_Binario_DLL", std::to_string(Tipo) + "|" + NomeArquivo + "|" + I + "|" + F);
    GravaBinario(NomeArquivo);
  }
  void GravaBinario(const std::string& NomeArquivo) {
    if (BinarioGerado.empty()) return;
    std::ofstream(NomeArquivo, std::ios::binary) << BinarioGerado;
  }

  void AbreRelatorioGerencial(int32_t Indice) override { Reg("AbreRelatorioGerencial", std::to_string(Indice)); }
  void LinhaRelatorioGerencial(const std::string& Linha, int32_t IndiceBMP) override {
    if (FalharLinhaUmaVez) {
      FalharLinhaUmaVez = false;
      Chamadas.push_back({"LinhaRelatorioGerencial", Linha, ComandoLOG});
      EstadoAtual = TVozuECFEstado::estLivre;
      throw EVozuECFErro("relatório fechado pela impressora");
    }
    Reg("LinhaRelatorioGerencial", Linha + "|" + std::to_string(IndiceBMP));
  }
  bool FalharLinhaUmaVez = false;
  void AbreCupomVinculado(const std::string& COO, const std::string& FPG, const std::string& CNF,
                          double Valor) override {
    Reg("AbreCupomVinculado", COO + "|" + FPG + "|" + CNF + "|" + N(Valor));
  }
  void LinhaCupomVinculado(const std::string& Linha) override { Reg("LinhaCupomVinculado", Linha); }
  void FechaRelatorio() override { Reg("FechaRelatorio"); }
  std::string TraduzirTag(const std::string& ATag) override { return ATag == "<n>" ? "\x1b" "E" : ATag == "</n>" ? "\x1b" "F" : ""; }
};

// The component with the recording driver for every model but none.
class TECFTeste : public TVozuECF {
 public:
  TECFTeste() = default;
  ~TECFTeste() override = default;
  TDriverFalso& Falso() { return dynamic_cast<TDriverFalso&>(ECF()); }

 protected:
  std::unique_ptr<TVozuECFClass> CriarDriver(TVozuECFModelo AModelo) override {
    if (AModelo == TVozuECFModelo::ecfNenhum) return TVozuECF::CriarDriver(AModelo);
    return std::make_unique<TDriverFalso>(this);
  }
};

// Records the RFD hooks in order.
class TRFDFalso : public vero::rtl::TComponent, public EcfRfd {
 public:
  std::vector<std::string> Registros;
  bool AtivoValor = true;
  bool FalharAtivar = false;
  TVozuECF* fECF = nullptr;

  vero::rtl::TComponent& Componente() override { return *this; }
  TVozuECF* ECF() const override { return fECF; }
  void SetECF(TVozuECF* A) override {
    fECF = A;
    if (A) A->SetRFD(this);
  }
  bool Ativo() const override { return AtivoValor; }
  void Ativar() override {
    Registros.push_back("Ativar");
    if (FalharAtivar) throw EVozuECFErro("RFD recusou");
  }
  void Desativar() override { Registros.push_back("Desativar"); }
  bool IgnoraEcfMfd() const override { return false; }
  void VerificaParametros() override { Registros.push_back("VerificaParametros"); }
  void Documento(const std::string& D) override { Registros.push_back("Documento " + D); }
  void AbreCupom() override { Registros.push_back("AbreCupom"); }
  void VendeItem(const std::string& Codigo, const std::string& Descricao, double Qtd, double VU,
                 const std::string& Unidade, double DA, const std::string& Aliq) override {
    Registros.push_back("VendeItem " + Codigo + "|" + Descricao + "|" + TDriverFalso::N(Qtd) + "|" +
                        TDriverFalso::N(VU) + "|" + Unidade + "|" + TDriverFalso::N(DA) + "|" + Aliq);
  }
  void SubTotalizaCupom(double DA) override { Registros.push_back("SubTotalizaCupom " + TDriverFalso::N(DA)); }
  void EfetuaPagamento(const std::string& D, double V) override {
    Registros.push_back("EfetuaPagamento " + D + "|" + TDriverFalso::N(V));
  }
  void FechaCupom() override { Registros.push_back("FechaCupom"); }
  void CancelaItemVendido(int N) override { Registros.push_back("CancelaItemVendido " + std::to_string(N)); }
  void CancelaCupom(int COO) override { Registros.push_back("CancelaCupom " + std::to_string(COO)); }
  void ReducaoZ(const std::string& Dados) override { Registros.push_back("ReducaoZ " + Dados); }
};

}  // namespace vero::fiscal_printer::teste
