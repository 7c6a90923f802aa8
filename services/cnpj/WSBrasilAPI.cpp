// BrasilAPI and MinhaReceita answer with the same members; only the
// address differs.

#include "foundation/runtime/SysUtils.h"
#include "foundation/text/VozuUtilStrings.h"
#include "services/cnpj/ProvedoresCNPJ.h"

namespace vero::services {

using vero::foundation::TVozuJSONArray;
using vero::foundation::TVozuJSONObject;
using vero::rtl::Trim;

namespace {

class TDudaRirurizaZEZIWSBrasilAPIBase : public TDudaRirurizaZEZIWS {
 public:
  using TDudaRirurizaZEZIWS::TDudaRirurizaZEZIWS;

  bool Consultar() override {
    TDudaRirurizaZEZIWS::Consultar();
    std::string corpo;
    const int32_t codigo = EnviarRequisicao("GET", Endereco() + vero::foundation::OnlyAlphaNum(CNPJ), corpo);
    bool achou = false;
    cnpj::LerResposta(Nome(), codigo, [&] {
      auto itens = TVozuJSONArray::Parse("[" + corpo + "]");
      for (int i = 0; i < itens->Count(); ++i) {
        TVozuJSONObject* item = itens->ItemAsJSONObject(i);
        if (codigo == 200) {
          Preencher(*item);
          achou = true;
        } else {
          const std::string mensagem = item->GetAsString("message");
          if (!Trim(mensagem).empty())
            throw EDudaRirurizaZEZIWSException("Erro:" + std::to_string(codigo) + " - " + mensagem);
        }
      }
    });
    if (codigo > 299) throw EDudaRirurizaZEZIWSException("Erro:" + std::to_string(codigo) + " - " + StatusHTTP);
    return achou;
  }

 protected:
  virtual std::string Endereco() const = 0;
  virtual std::string Nome() const = 0;

 private:
  void Preencher(TVozuJSONObject& j) {
    TDudaRirurizaZEZIWSResposta& r = *Resposta;
    r.RazaoSocial = j.GetAsString("razao_social");
    r.CNPJ = j.GetAsString("cnpj");
    r.Fantasia = j.GetAsString("nome_fantasia");
    r.Abertura = cnpj::DataAMD(&j, "data_inicio_atividade");
    r.Porte = j.GetAsString("porte");
    r.CNAE1 = std::to_string(j.GetAsInteger("cnae_fiscal")) + " " + j.GetAsString("cnae_fiscal_descricao");
    TVozuJSONArray* secundarias = j.GetAsJSONArray("cnaes_secundarios");
    for (int i = 0; i < secundarias->Count(); ++i) {
      TVozuJSONObject* a = secundarias->ItemAsJSONObject(i);
      r.CNAE2.Add(std::to_string(a->GetAsInteger("codigo")) + " " + a->GetAsString("descricao"));
    }
    r.EmpresaTipo = j.GetAsString("descricao_identificador_matriz_filial");
    r.Endereco = Trim(j.GetAsString("descricao_tipo_de_logradouro") + " " + j.GetAsString("logradouro"));
    r.Numero = j.GetAsString("numero");
    r.Complemento = j.GetAsString("complemento");
    r.CEP = vero::foundation::Poem_Zeros(j.GetAsInteger("cep"), 8);
    r.Bairro = j.GetAsString("bairro");
    r.Cidade = j.GetAsString("municipio");
    r.IBGE_Municipio = std::to_string(j.GetAsInteger("codigo_municipio_ibge"));
    r.UF = j.GetAsString("uf");
    r.Situacao = j.GetAsString("descricao_situacao_cadastral");
    r.SituacaoEspecial = j.GetAsString("situacao_especial");
    r.DataSituacao = cnpj::DataAMD(&j, "data_situacao_cadastral");
    r.DataSituacaoEspecial = cnpj::DataAMD(&j, "data_situacao_especial");
    r.NaturezaJuridica = std::to_string(j.GetAsInteger("codigo_natureza_juridica"));
    r.EndEletronico = j.GetAsString("email");
    r.Telefone = j.GetAsString("ddd_telefone_1");
    r.EFR.clear();
    r.MotivoSituacaoCad = j.GetAsString("descricao_motivo_situacao_cadastral");
    r.CapitalSocial = j.GetAsFloat("capital_social");
    r.Simples = j.GetAsBoolean("opcao_pelo_simples");
    r.DataOpcaoSimples = cnpj::DataAMD(&j, "data_opcao_pelo_simples");
    r.DataExclusaoSimples = cnpj::DataAMD(&j, "data_exclusao_do_simples");
    r.Mei = j.GetAsBoolean("opcao_pelo_mei");
    r.DataOpcaoMei = cnpj::DataAMD(&j, "data_opcao_pelo_mei");
    r.DataExclusaoMei = cnpj::DataAMD(&j, "data_exclusao_do_mei");
  }
};

class TDudaRirurizaZEZIWSBrasilAPI : public TDudaRirurizaZEZIWSBrasilAPIBase {
 public:
  using TDudaRirurizaZEZIWSBrasilAPIBase::TDudaRirurizaZEZIWSBrasilAPIBase;

 protected:
  std::string Endereco() const override { return HostBrasilAPI() + "/api/cnpj/v1/"; }
  std::string Nome() const override { return "BrasilAPI"; }
};

class TDudaRirurizaZEZIWSMinhaReceita : public TDudaRirurizaZEZIWSBrasilAPIBase {
 public:
  using TDudaRirurizaZEZIWSBrasilAPIBase::TDudaRirurizaZEZIWSBrasilAPIBase;

 protected:
  std::string Endereco() const override { return HostMinhaReceita() + "/"; }
  std::string Nome() const override { return "MinhaReceita"; }
};

}  // namespace

// Both services are open: no token and no age limit.
std::unique_ptr<TDudaRirurizaZEZIWS> CriarWSBrasilAPI(const std::string& cnpj, const std::string&, const std::string&,
                                                      int32_t) {
  return std::make_unique<TDudaRirurizaZEZIWSBrasilAPI>(cnpj, "", "", 0);
}

std::unique_ptr<TDudaRirurizaZEZIWS> CriarWSMinhaReceita(const std::string& cnpj, const std::string&,
                                                         const std::string&, int32_t) {
  return std::make_unique<TDudaRirurizaZEZIWSMinhaReceita>(cnpj, "", "", 0);
}

}  // namespace vero::services
