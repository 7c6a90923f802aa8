#pragma once
// Test doubles of the RFD tests: a printer driver that keeps its counters
// the way a printer does (each document takes a COO, each receipt a CCF,
// the non-fiscal operations a GNF, reports a GRG, linked receipts a CDC,
// the Z reduction a CRZ) and answers scripted serial number, identifiers,
// dates and Z data; a printer component that takes it for every model; and
// a fixture with a component linked to a real RFD in a temporary folder.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "fiscal_printer/ecf/VozuECF.h"
#include "fiscal_printer/paf/VozuEAD.h"
#include "fiscal_printer/rfd/VozuRFD.h"
#include "foundation/runtime/DateTime.h"
#include "foundation/runtime/SysUtils.h"
#include "testsupport/ToolSandbox.h"

namespace vero::fiscal_printer::teste {

class TDriverRFDFalso : public TVozuECFClass {
 public:
  explicit TDriverRFDFalso(vero::rtl::TComponent* AOwner) : TVozuECFClass(AOwner) {
    ModeloStr = "Falso";
    RFDID = "BE1";
  }

  std::string Serie = "BE091010100011204466";
  std::string CNPJtexto = "12.345.678/0001-95";
  std::string IEtexto = "123.456.789.012";
  std::string Versao = "01.00.02";
  std::string NumECFTexto = "007";
  int32_t COO = 100, CCF = 40, GNF = 10, GRG = 3, CDC = 2, CRZ = 20, CRO = 2;
  vero::rtl::TDateTime Movimento = vero::rtl::Date();
  bool Arredondar = true;
  double SubTotalAtual = 0;
  TVozuECFEstado EstadoAtual = TVozuECFEstado::estLivre;
  std::string DadosRZ;
  std::string DadosUltimaRZ;
  bool FalharDataMovimento = false;

  void Ativar() override {}
  void Desativar() override {}

  std::string GetNumSerie() override { return Serie; }
  std::string GetCNPJ() override { return CNPJtexto; }
  std::string GetIE() override { return IEtexto; }
  std::string GetNumVersao() override { return Versao; }
  std::string GetNumECF() override { return NumECFTexto; }
  std::string GetNumCupom() override { return Zeros(COO); }
  std::string GetNumCCF() override { return Zeros(CCF); }
  std::string GetNumGNF() override { return Zeros(GNF); }
  std::string GetNumGRG() override { return Zeros(GRG); }
  std::string GetNumCDC() override { return Zeros(CDC); }
  std::string GetNumCRZ() override { return Zeros(CRZ); }
  std::string GetNumCRO() override { return Zeros(CRO); }
  vero::rtl::TDateTime GetDataMovimento() override {
    if (FalharDataMovimento) throw EVozuECFSemResposta("sem resposta");
    return Movimento;
  }
  bool GetArredonda() override { return Arredondar; }
  double GetSubTotal() override { return SubTotalAtual; }
  TVozuECFEstado GetEstado() override { return EstadoAtual; }
  std::string GetDadosReducaoZ() override { return DadosRZ; }
  std::string GetDadosUltimaReducaoZ() override { return DadosUltimaRZ; }

  void CarregaAliquotas() override {
    TVozuECFClass::CarregaAliquotas();
    auto nova = [&](const char* AIndice, double ATaxa, char ATipo) {
      auto* a = Aliquotas().New();
      a->Indice = AIndice;
      a->Aliquota = ATaxa;
      a->SetTipo(ATipo);
    };
    nova("01", 18, 'T');
    nova("02", 5, 'S');
  }
  void CarregaTotalizadoresNaoTributados() override {
    TVozuECFClass::CarregaTotalizadoresNaoTributados();
    for (const char* indice : {"F1", "I1", "N1"}) TotalizadoresNaoTributados().New()->Indice = indice;
  }
  void CarregaFormasPagamento() override {
    TVozuECFClass::CarregaFormasPagamento();
    auto nova = [&](const char* AIndice, const char* ADescricao) {
      auto* f = FormasPagamento().New();
      f->Indice = AIndice;
      f->Descricao = ADescricao;
      f->PermiteVinculado = true;
    };
    nova("01", "DINHEIRO");
    nova("02", "CARTAO DE CREDITO VISA");
  }
  void CarregaComprovantesNaoFiscais() override {
    TVozuECFClass::CarregaComprovantesNaoFiscais();
    auto* c = ComprovantesNaoFiscais().New();
    c->Indice = "01";
    c->Descricao = "RECEBIMENTO";
  }
  void CarregaRelatoriosGerenciais() override { TVozuECFClass::CarregaRelatoriosGerenciais(); }

  void AbreCupom() override {
    ++COO;
    ++CCF;
    SubTotalAtual = 0;
    EstadoAtual = TVozuECFEstado::estVenda;
  }
  void VendeItem(const std::string&, const std::string&, const std::string&, double Qtd, double ValorUnitario,
                 double, const std::string&, const std::string&, const std::string&, int32_t) override {
    SubTotalAtual += Qtd * ValorUnitario;
  }
  void SubtotalizaCupom(double DescontoAcrescimo, const std::string&) override {
    SubTotalAtual += DescontoAcrescimo;
    EstadoAtual = TVozuECFEstado::estPagamento;
  }
  void EfetuaPagamento(const std::string&, double, const std::string&, bool, int32_t) override {}
  void FechaCupom(const std::string&, int32_t) override { EstadoAtual = TVozuECFEstado::estLivre; }
  void CancelaCupom(int32_t) override {
    // Cancelling a closed receipt prints a cancellation document.
    if (EstadoAtual == TVozuECFEstado::estLivre) ++COO;
    EstadoAtual = TVozuECFEstado::estLivre;
  }
  void CancelaItemVendido(int32_t) override {}
  void LeituraX() override { ++COO; }
  void ReducaoZ(vero::rtl::TDateTime) override {
    ++COO;
    ++CRZ;
    EstadoAtual = TVozuECFEstado::estBloqueada;
  }
  void AbreRelatorioGerencial(int32_t) override {
    ++COO;
    ++GRG;
    EstadoAtual = TVozuECFEstado::estRelatorio;
  }
  void LinhaRelatorioGerencial(const std::string&, int32_t) override {}
  void FechaRelatorio() override { EstadoAtual = TVozuECFEstado::estLivre; }
  void AbreNaoFiscal(const std::string&, const std::string&, const std::string&) override {
    ++COO;
    ++GNF;
    EstadoAtual = TVozuECFEstado::estNaoFiscal;
  }
  void RegistraItemNaoFiscal(const std::string&, double, const std::string&) override {}
  void SubtotalizaNaoFiscal(double, const std::string&) override {}
  void EfetuaPagamentoNaoFiscal(const std::string&, double, const std::string&, bool) override {}
  void FechaNaoFiscal(const std::string&, int32_t) override { EstadoAtual = TVozuECFEstado::estLivre; }

 private:
  static std::string Zeros(int32_t v) {
    std::string s = std::to_string(v);
    return std::string(s.size() < 6 ? 6 - s.size() : 0, '0') + s;
  }
};

// The printer component with the fake driver behind every model.
class TECFComFalso : public TVozuECF {
 public:
  TDriverRFDFalso* Driver = nullptr;

 protected:
  std::unique_ptr<TVozuECFClass> CriarDriver(TVozuECFModelo AModelo) override {
    if (AModelo == TVozuECFModelo::ecfNenhum) return TVozuECF::CriarDriver(AModelo);
    auto d = std::make_unique<TDriverRFDFalso>(this);
    Driver = d.get();
    return d;
  }
};

// One key pair for the whole program: generating is the slow part.
struct TParChavesRFD {
  std::string Publica;
  std::string Privada;
};
inline const TParChavesRFD& ChavesRFD() {
  static const TParChavesRFD par = [] {
    TParChavesRFD p;
    TVozuEAD ead;
    ead.GerarChaves(p.Publica, p.Privada);
    return p;
  }();
  return par;
}

// A component on the fake driver linked to an RFD in a temporary folder,
// with the software house, taxpayer and user data a sale needs.
class RFDComECF : public ::testing::Test {
 protected:
  void SetUp() override { Criar(); }

  // A new component and RFD over the same folder, as after a restart.
  void Criar() {
    ecf_.reset();
    rfd_.reset();
    rfd_ = std::make_unique<TVozuRFD>();
    ecf_ = std::make_unique<TECFComFalso>();
    rfd_->SetDirRFD(box_.Path("RFD"));
    rfd_->SetSH_RazaoSocial("SOFTWARE HOUSE LTDA");
    rfd_->SetSH_CNPJ("11.222.333/0001-81");
    rfd_->SetSH_IE("111.222.333.444");
    rfd_->SetSH_IM("123456");
    rfd_->SetSH_NomeAplicativo("CAIXA");
    rfd_->SetSH_NumeroAplicativo("1");
    rfd_->SetSH_VersaoAplicativo("2.1");
    rfd_->SetSH_COO("55");
    rfd_->SetOnGetKeyRSA([](std::string& c) { c = ChavesRFD().Privada; });
    ecf_->SetModelo(TVozuECFModelo::ecfBematech);
    ecf_->Driver->Movimento = vero::rtl::Date();
    ecf_->SetRFD(rfd_.get());
  }

  void TearDown() override {
    // The component first, while the RFD it refers to is whole.
    ecf_.reset();
    rfd_.reset();
  }

  // Activates and fills the state a sale needs.
  void Ativar() {
    ecf_->Ativar();
    rfd_->SetContribuinteNome("MERCADO EXEMPLO");
    rfd_->SetContribuinteEndereco("RUA A, 10");
    rfd_->NumUsuario = 1;
    rfd_->DataHoraCadastro = vero::rtl::EncodeDateTime(2020, 1, 2, 3, 4, 5, 0);
    rfd_->CROCadastro = 1;
    rfd_->GravarINI();
  }

  TDriverRFDFalso& Driver() { return *ecf_->Driver; }
  std::string Log(const char* ANome) const { return rfd_->NomeLog(ANome); }

  vero::testsupport::TToolSandbox box_{"vero-rfd"};
  std::unique_ptr<TVozuRFD> rfd_;
  std::unique_ptr<TECFComFalso> ecf_;
};

inline std::string LerArquivo(const std::string& ANome) { return vero::testsupport::ReadWholeFile(ANome); }

// The lines of a file, without their CR LF.
inline std::vector<std::string> Linhas(const std::string& ATexto) {
  std::vector<std::string> r;
  size_t i = 0;
  while (i < ATexto.size()) {
    size_t f = ATexto.find("\r\n", i);
    if (f == std::string::npos) f = ATexto.size();
    r.push_back(ATexto.substr(i, f - i));
    i = f + 2;
  }
  return r;
}

}  // namespace vero::fiscal_printer::teste
